#pragma once

#include <QString>
#include <QUrl>

namespace zirn {

/// The other programs of the user's desktop. Only `install` waits for what it starts.
class Desktop {
public:
    virtual ~Desktop() = default;

    virtual bool hasBrowser() const = 0;
    virtual bool hasPdfReader() const = 0;

    /// Hands a page, a document or a web address to the desktop's program for it.
    virtual bool open(const QUrl& url) = 0;

    /// Starts the program at `path`.
    virtual bool start(const QString& path) = 0;

    /// Runs the installer at `path` to its end. True when it started and ended without a fault.
    virtual bool install(const QString& path) = 0;

    virtual bool startPdfReader() = 0;
    virtual bool startCalculator() = 0;
    virtual bool startSystemInformation() = 0;
};

/// A freedesktop.org desktop.
class SystemDesktop final : public Desktop {
public:
    bool hasBrowser() const override;
    bool hasPdfReader() const override;
    bool open(const QUrl& url) override;
    bool start(const QString& path) override;
    bool install(const QString& path) override;
    bool startPdfReader() override;
    bool startCalculator() override;
    bool startSystemInformation() override;
};

} // namespace zirn
