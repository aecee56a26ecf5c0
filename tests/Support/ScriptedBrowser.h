/*
 * Loads no page: the surfaces write addresses and scripts into one list of the browser, in the
 * order of the calls, and the test calls `finish` when it wants a load to end.
 */
#pragma once

#include "Device/WebView.h"

#include <QStringList>

namespace Testing {

/// A browser with one surface at a time, which records what it is asked.
struct ScriptedBrowser : Device::IBrowser {
    struct Surface : Device::IWebSurface {
        explicit Surface(ScriptedBrowser& browser) : browser(browser) {}
        void SetBackgroundColor(const QColor&) override {}
        void Cover(QQuickItem&) override {}
        void SetVisible(bool isVisible) override { browser.isVisible = isVisible; }
        void Load(const QString& address) override { browser.requests << address; }
        void EvaluateJavaScript(const QString& script) override { browser.requests << script; }

        // The surface writes through this reference, so the browser has to outlive it.
        ScriptedBrowser& browser;
    };

    std::unique_ptr<Device::IWebSurface> CreateSurface(FinishedCallback onFinished) override
    {
        // A later surface replaces the callback of an earlier one.
        finish = std::move(onFinished);
        return std::make_unique<Surface>(*this);
    }

    FinishedCallback finish;
    QStringList requests;
    bool isVisible = false;
};

} // namespace Testing
