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

// Made right after the application object, in the same scope, so that it
// ends just before the application does. Qt's font database, ended with the
// application, destroys fontconfig's current configuration; a process that
// drew no text has none yet, and asking for it makes fontconfig read every
// configuration file and font cache first, only to free them. This puts an
// empty configuration in its place at the end, which is what Qt then
// destroys; a configuration in use is released as Qt would release it a
// moment later.
class EmptyFontConfigurationAtExit
{
public:
    EmptyFontConfigurationAtExit() = default;
    ~EmptyFontConfigurationAtExit();
    EmptyFontConfigurationAtExit(const EmptyFontConfigurationAtExit&) = delete;
    EmptyFontConfigurationAtExit& operator=(const EmptyFontConfigurationAtExit&) = delete;
};
