#pragma once

#include "app/aplicacao.h"
#include "support/program.h"
#include "support/user.h"

#include <QTest>
#include <gtest/gtest.h>

namespace zirn::test {

/// The whole program, started as a user starts it for the first time: from an empty working folder.
struct RunningProgram : ::testing::Test {
    /// Ends the run before it, if there is one. False when the program refuses to start.
    bool start(int screenWidth = 1024)
    {
        aplicacao = std::make_unique<Aplicacao>();
        if (!aplicacao->start(folders, desktop, {builtSampleFolder(), {}, screenWidth}))
            return false;
        if (!QTest::qWaitFor([this] { return aplicacao->principal() != nullptr; }))
            throw std::runtime_error("the start-up window never handed over");
        principal().showNormal();
        show(principal(), {1024, 720});
        return true;
    }

    Principal& principal() { return *aplicacao->principal(); }

    /// An open tool window.
    QWidget& window(const QString& name)
    {
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        return *child(principal(), name);
    }

    QString path(const QString& name) const { return root.filePath(name); }

    QTemporaryDir root;
    const Folders folders{root.path()};
    FakeDesktop desktop;
    Dialogs dialogs;
    std::unique_ptr<Aplicacao> aplicacao;
};

} // namespace zirn::test
