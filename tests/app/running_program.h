#pragma once

#include "app/aplicacao.h"
#include "support/pdf.h"
#include "support/program.h"
#include "support/user.h"

#include <QFileInfo>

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

    /// Switches the language through the main window's menu.
    void speak(Idioma idioma)
    {
        trigger(principal(), idioma == Idioma::Espanhol ? "mnuEspanhol" : "mnuPortugues");
    }

    /// The design window that the toolbar's design launcher opens from its tile `tile`.
    QWidget& openDesign(const QString& tile, const QString& name)
    {
        dialogs.expect("BV_DIMENSIONAMENTO", [tile](QWidget& panel) { click(panel, tile); });
        trigger(principal(), "toolCalculo");
        if (!dialogs.allSeen())
            throw std::runtime_error("the design launcher never came");
        return window(name);
    }

    /// Saves as `<name>.pdf`, in the print dialog `dialog` that `print` opens, what it prints as it comes;
    /// the PDF's text.
    QString printPdf(const QString& dialog, const QString& name, const std::function<void()>& print)
    {
        const QString pdf = path(name + ".pdf");
        dialogs.expect(dialog, [this, pdf](QWidget& shown) {
            dialogs.expectFile(pdf);
            click(shown, "SSCommand1");
        });
        print();
        if (!dialogs.allSeen())
            throw std::runtime_error(dialog.toStdString() + " saved no PDF");
        keepPdf(pdf, name);
        EXPECT_GT(QFileInfo(pdf).size(), 10000) << pdf;
        return textOfPdf(pdf);
    }

    QTemporaryDir root;
    const Folders folders{root.path()};
    FakeDesktop desktop;
    Dialogs dialogs;
    std::unique_ptr<Aplicacao> aplicacao;
};

} // namespace zirn::test
