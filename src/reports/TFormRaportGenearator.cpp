#include "reports/TFormRaportGenearator.h"

#include "foundation/FileHelpers.h"
#include "foundation/Globals.h"
#include "foundation/TemplateTags.h"
#include "model/KVBaza.h"
#include "platform/CodePage.h"
#include "platform/Folders.h"
#include "reports/ReportCanvas.h"

#include <QDir>
#include <QFile>

#include <utility>

namespace {

// The entry of the folder whose name matches in any letter case.
QString entryAnyCase(const QString& folder, const QString& name)
{
    const QDir dir(folder);
    for (const QString& entry : dir.entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
        if (entry.compare(name, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    return dir.filePath(name);
}

// The block of one record under the display profile, with the database
// of the call in use meanwhile.
template <typename Write>
QString opisHtml(KVBaza& baza, Write&& write)
{
    KVBaza* previousBaza = std::exchange(gBaza, &baza);
    ReportCanvas kanwa = ReportCanvas::instance();
    kanwa.UstawBaze(&baza);
    QString html = write(kanwa);
    gBaza = previousBaza;
    return html;
}

QString strona(KVBaza& baza, TDaneOsoby* osoba, TRodzina* zwiazek)
{
    TFormRaportGenearator& g = TFormRaportGenearator::instance();
    KVBaza* previousBaza = std::exchange(gBaza, &baza);
    g.AktualnaOsoba = osoba;
    g.AktualnyZwiazek = zwiazek;
    g.TrybZwiazku = zwiazek != nullptr;
    QString page = g.Content();
    g.TrybZwiazku = false;
    gBaza = previousBaza;
    return page;
}

} // namespace

TFormRaportGenearator::TFormRaportGenearator()
{
    QFile file(SciezkaSzablonu());
    if (file.open(QIODevice::ReadOnly)) {
        const QByteArray bytes = file.readAll();
        // A byte-order mark decides; without one the ANSI code page.
        if (bytes.startsWith("\xEF\xBB\xBF") || bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF"))
            Szablon = DecodeTextBytes(bytes);
        else
            Szablon = FromAnsi(bytes);
    }
}

TFormRaportGenearator& TFormRaportGenearator::instance()
{
    static TFormRaportGenearator generator;
    return generator;
}

QString TFormRaportGenearator::SciezkaSzablonu()
{
    return entryAnyCase(entryAnyCase(ProgramFolder(), QStringLiteral("RaportySzablony")),
                        QStringLiteral("szablon_raport.htm"));
}

QString TFormRaportGenearator::Content() const
{
    return ReplaceTemplateTags(Szablon, [this](const QString& name, const QMap<QString, QString>&) {
        return PageProducerOsobaZwiazekHTMLTag(name);
    });
}

QString TFormRaportGenearator::PageProducerOsobaZwiazekHTMLTag(const QString& tag) const
{
    if (tag != QLatin1String("ZAWARTOSC_POLE") || !gBaza)
        return {};
    if (TrybZwiazku)
        return AktualnyZwiazek ? OpisZwiazkuRaport(*gBaza, AktualnyZwiazek->ID) : QString();
    return AktualnaOsoba ? OpisOsobyRaport(*gBaza, AktualnaOsoba->Id) : QString();
}

bool TFormRaportGenearator::ZapiszHtml(const QString& text, const QString& path)
{
    // A temporary file and a rename: a failed write keeps the old page and
    // says so instead of leaving no file at all.
    return WriteTextFile(text, path, false);
}

QString OpisOsobyRaport(KVBaza& baza, int idOsoby)
{
    TDaneOsoby* osoba = baza.FindOsoba(idOsoby);
    if (!osoba)
        return {};
    // The pane's page: no media copied, links on, the blocks' form.
    return opisHtml(baza, [osoba](ReportCanvas& c) { return c.OpisOsobyRaport(osoba, false, true, true); });
}

QString OpisZwiazkuRaport(KVBaza& baza, int idZwiazku)
{
    TRodzina* zwiazek = baza.FindZwiazek(idZwiazku);
    if (!zwiazek)
        return {};
    return opisHtml(baza, [zwiazek](ReportCanvas& c) { return c.OpisZwiazkuRaport(zwiazek, false, true, true); });
}

QString StronaOpisuOsoby(KVBaza& baza, int idOsoby)
{
    return strona(baza, baza.FindOsoba(idOsoby), nullptr);
}

QString StronaOpisuZwiazku(KVBaza& baza, int idZwiazku)
{
    TRodzina* zwiazek = baza.FindZwiazek(idZwiazku);
    return zwiazek ? strona(baza, nullptr, zwiazek) : QString();
}
