/*
 * Switches the window texts between Polish and English by removing the installed translator before
 * trying to load another, so repeated calls never stack translators.
 */
#include "foundation/InterfaceTranslation.h"

#include "foundation/DateNames.h"
#include "foundation/GenTeksty.h"

#include <QCoreApplication>
#include <QTranslator>

#include <memory>

namespace {

// The one translator the program installs; empty while the texts stay as written.
std::unique_ptr<QTranslator>& installed()
{
    static std::unique_ptr<QTranslator> translator;
    return translator;
}

void remove()
{
    if (std::unique_ptr<QTranslator>& t = installed()) {
        // Qt holds only a raw pointer, so detach the translator before freeing it.
        QCoreApplication::removeTranslator(t.get());
        t.reset();
    }
}

} // namespace

QString InterfaceTranslationPath(const QString& folder)
{
    const QString base = folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
    return base + QStringLiteral("/ormadesk_en.qm");
}

bool ApplyInterfaceTranslation(const QString& folder)
{
    remove();
    bool english = false;
    if (LanguageCodeFromText67() != QLatin1String("PL")) {
        auto translator = std::make_unique<QTranslator>();
        if (translator->load(InterfaceTranslationPath(folder)) &&
            QCoreApplication::installTranslator(translator.get())) {
            // Kept only once loaded and installed; otherwise the local pointer frees it and the
            // slot stays empty.
            installed() = std::move(translator);
            english = true;
        }
    }
    // Needed on failure too, as the removal above may have changed the language.
    RefreshDateNames();
    return english;
}
