#pragma once

#include <QByteArray>

// Start-up settings of the process that every program of the system shares.
// Call first thing in main(), before any thread or Qt object exists.
void InitProcessEnvironment();

// The embedded browser's flags (QTWEBENGINE_CHROMIUM_FLAGS) as a process
// with those flags needs them: run as root it gains "--no-sandbox" unless it
// has it, since the browser refuses to start there with its sandbox.
QByteArray BrowserFlagsFor(const QByteArray& flags, bool root);
// BrowserFlagsFor applied to this process (its effective user). Read when
// the web engine starts, so call before anything makes one.
void BrowserWithoutSandboxForRoot();
