// The tree window's chart exports: the print and export dialog, the HTML
// structure reports, the SVG and WMF files, and the hand-overs to the
// GEDCOM and data-file exports.

#include "treewindow/ui/TFormWidokDrzewa.h"

#include "chart/TWidokChart.h"
#include "foundation/Messages.h"
#include "model/KVBaza.h"
#include "platform/Folders.h"
#include "foundation/TextHelpers.h"
#include "program/ProgramFolders.h"
#include "treewindow/EksportWidoku.h"
#include "treewindow/ui/TFormWydrukZakres.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QFileDialog>
#include <QMenu>
#include <QUrl>

namespace {

// Read on each call instead of being kept here, so the next export follows whatever the program's
// folders hold at that moment.
QString folderRoboczy()
{
    return Foldery().WorkFolder;
}

// The otworzPlik hook, when set, replaces the desktop's handler completely. With an empty hook the
// path is turned into a local file URL and handed to the system's default application. The result
// of opening isn't reported back to the exports.
void otworz(const TreeWindowServices& uslugi, const QString& path)
{
    if (uslugi.otworzPlik)
        uslugi.otworzPlik(path);
    else
        QDesktopServices::openUrl(QUrl::fromLocalFile(path));
}

// One print dialog is shared through the global FormWydrukZakres. The result of new is dropped, so
// this relies on the constructor setting that global. Parent and services count only for the call
// that creates the dialog; later calls get the existing one and ignore both arguments.
TFormWydrukZakres* dialogWydruku(QWidget* parent, const TreePrintServices& uslugi)
{
    if (!FormWydrukZakres)
        new TFormWydrukZakres(uslugi, parent);
    return FormWydrukZakres;
}

// View ID that wformacieKVkv1Click refuses, just as it refuses -1.
constexpr int WidokTymczasowy = -100;

// Shared by the menu builder and UstawMenuEksportu, so names and tags can't drift apart. A name
// here is only the base: the menu's suffix is added to it, e.g. "Potomkow" becomes "Potomkow1".
// The captions are merely marked for translation; tr() looks them up when the menu is built, which
// is why the context must stay the class name.
const struct
{
    const char* nazwa;
    const char* tekst;
    int tag;
} StrukturyHtml[] = {{"Przodkowschodkowy", QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Przodków [układ schodkowy]"), 10},
                     {"Przodkowliniowy", QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Przodków [układ liniowy]"), 11},
                     {"Potomkow", QT_TRANSLATE_NOOP("TFormWidokDrzewa", "Potomków"), 12}};

} // namespace

void TFormWidokDrzewa::BuildMenuEksportu(QMenu* plik)
{
    akcja(plik, QStringLiteral("ZamowWydruk1"), tr("Zamów wydruk ..."), [this] { ZamowWydruk(); });
    QMenu* format = plik->addMenu(tr("Drukuj drzewo do pliku w formacie"));
    format->menuAction()->setObjectName(QStringLiteral("Drukujdrzewodopliku1"));
    // Submenus are made with addMenu, not akcja(), so their actions are entered in the name table
    // by hand.
    m_akcje.insert(QStringLiteral("Drukujdrzewodopliku1"), format->menuAction());
    const struct
    {
        const char* nazwa;
        const char* tekst;
        int tag;
    } formaty[] = {{"PDF1", QT_TR_NOOP("PDF ..."), 0},
                   {"HTML1", QT_TR_NOOP("HTML..."), 3},
                   {"JPEG1", QT_TR_NOOP("JPEG ..."), 1},
                   {"PNG1", QT_TR_NOOP("PNG..."), 2}};
    for (const auto& f : formaty) {
        // The handler runs long after this loop and its local table are gone, so it captures a
        // copy of the tag, not a reference to the row.
        const int tag = f.tag;
        akcja(format, QString::fromLatin1(f.nazwa), tr(f.tekst), [this, tag] { ZapiszDrzewoWydruk(tag); });
    }

    QMenu* eksport = plik->addMenu(tr("Eksportuj dane"));
    eksport->menuAction()->setObjectName(QStringLiteral("Eksportujdane1"));
    m_akcje.insert(QStringLiteral("Eksportujdane1"), eksport->menuAction());
    akcja(eksport, QStringLiteral("ZapiszwformacieSVG1"), tr("SVG ..."), [this] { ZapiszwformacieSVG1Click(); });
    akcja(eksport, QStringLiteral("ZapiszwformacieWMF1"), tr("WMF ..."), [this] { ZapiszwformacieWMF1Click(); });
    akcja(eksport, QStringLiteral("wformacieKVkv1"), tr("do pliku KV (*.kv)  ..."), [this] { wformacieKVkv1Click(); });
    akcja(eksport, QStringLiteral("doplikuGEDCOMged1"), tr("do pliku GEDCOM (*.ged) ... "),
          [this] { doplikuGEDCOMged1Click(); });
    QMenu* html = eksport->addMenu(QStringLiteral("HTML"));
    // Hides the submenu from the user, while the action inside it is still created and gets its
    // enabled state like the others.
    html->menuAction()->setVisible(false);
    akcja(html, QStringLiteral("ZapiszwformacieHTML1"), tr("Format graficzny"),
          [this] { ZapiszwformacieHTML1Click(); });

    QMenu* struktura = BuildMenuStruktury(plik, QStringLiteral("1"));
    // The bound view can change between two openings of a menu, so the enabled states are worked
    // out again just before each of these menus appears.
    connect(plik, &QMenu::aboutToShow, this, [this] { UstawMenuEksportu(); });
    connect(eksport, &QMenu::aboutToShow, this, [this] { UstawMenuEksportu(); });
    connect(struktura, &QMenu::aboutToShow, this, [this] { UstawMenuEksportu(); });
    // Gives the states before any menu has been opened. It has to follow the building above, since
    // actions are found by name and missing ones are skipped.
    UstawMenuEksportu();
}

// The three structure reports, in the File menu (suffix "1") and in the
// popup of the chart and the structure tree (suffix "2"), with the same captions.
QMenu* TFormWidokDrzewa::BuildMenuStruktury(QMenu* menu, const QString& przyrostek)
{
    QMenu* struktura = menu->addMenu(tr("Wyświetl strukturę drzewa [w formacie HTML]"));
    struktura->menuAction()->setObjectName(QStringLiteral("Wyswietlstrukture") + przyrostek);
    m_akcje.insert(QStringLiteral("Wyswietlstrukture") + przyrostek, struktura->menuAction());
    for (const auto& s : StrukturyHtml) {
        const int tag = s.tag;
        akcja(struktura, QString::fromLatin1(s.nazwa) + przyrostek, tr(s.tekst),
              [this, tag] { Drukujdrzewo1Click(tag); });
    }
    return struktura;
}

void TFormWidokDrzewa::UstawMenuEksportu()
{
    TWidokChart* w = Widok();
    // A name with no registered action is ignored, so this also works while the menu with suffix
    // "2" hasn't been built.
    const auto ustaw = [this](const char* nazwa, bool on) {
        if (QAction* a = m_akcje.value(QString::fromLatin1(nazwa)))
            a->setEnabled(on);
    };
    // The null test comes first, so the view is dereferenced only when one is bound; without a
    // view everything below ends up disabled.
    const bool grafika = w && GrafikaWidokuDostepna(*w);
    ustaw("ZapiszwformacieSVG1", grafika);
    ustaw("ZapiszwformacieHTML1", grafika);
    ustaw("ZapiszwformacieWMF1", w != nullptr);
    for (const char* przyrostek : {"1", "2"}) {
        for (const auto& s : StrukturyHtml) {
            // Tag 12 is the descendants' report and has its own test; 10 and 11 are two layouts of
            // the ancestors' report and share one. So "Potomkow2" follows
            // StrukturaPotomkowDostepna, and "Przodkowliniowy2" follows StrukturaPrzodkowDostepna.
            const bool on = w && (s.tag == 12 ? StrukturaPotomkowDostepna(*w) : StrukturaPrzodkowDostepna(*w));
            ustaw(QByteArray(QByteArray(s.nazwa) + przyrostek).constData(), on);
        }
    }
    ustaw("doplikuGEDCOMged1", w && m_uslugi.eksportGedcom);
    ustaw("wformacieKVkv1", w && m_uslugi.eksportKv);
    // The print order needs its order window, which comes with the online services.
    ustaw("ZamowWydruk1", w != nullptr);
}

void TFormWidokDrzewa::ZapiszDrzewoWydruk(int tag)
{
    TWidokChart* w = Widok();
    if (!w)
        return;
    const TUstawiniaWidoku& u = w->Widok.Ustawienia;
    TFormWydrukZakres* dialog = dialogWydruku(this, m_uslugi.wydruk);
    // The dialog is reused, so it must be given the current view before every exec(). The page
    // count is the grid's product: 2 pages down and 3 across give 6.
    dialog->UstawWydruk(*w, tag, u.LiczbaStronPionowo * u.LiczbaStronPoziomo, folderRoboczy());
    dialog->exec();
}

void TFormWidokDrzewa::ZamowWydruk()
{
    if (!Widok())
        return;
    // Must run first: ZapiszDrzewoWydruk reads the page grid from the view's settings when it is
    // called.
    m_nav.UstawStronyWydruku();
    ZapiszDrzewoWydruk(100);
}

void TFormWidokDrzewa::Drukujdrzewo1Click(int tag)
{
    TWidokChart* w = Widok();
    if (!w)
        return;
    const QString plik = PlikHtmlWidoku(*w, folderRoboczy());
    // The report is opened only if it was written; on failure nothing is shown here.
    if (ZapiszStruktureDrzewa(*w, tag, plik))
        otworz(m_uslugi, plik);
}

void TFormWidokDrzewa::ZapiszwformacieHTML1Click()
{
    TWidokChart* w = Widok();
    if (!w)
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const QString plik = PlikHtmlWidoku(*w, folderRoboczy());
    const bool ok = ZapiszHtmlWidoku(*w, plik, true);
    // Override cursors form a stack, so each set needs one restore. It is done before the success
    // test, so a failed export also gets the normal cursor back.
    QApplication::restoreOverrideCursor();
    if (ok)
        otworz(m_uslugi, plik);
}

namespace {

// Returns the chosen path, or an empty string when the file dialog is cancelled. Mind the argument
// order: the hook takes the filter before the proposed path, QFileDialog the other way round.
QString zapytajOPlik(const TreeWindowServices& uslugi, QWidget* parent, const QString& caption, const QString& filter,
                     const QString& proponowany)
{
    if (uslugi.zapiszJako)
        return uslugi.zapiszJako(parent, caption, filter, proponowany);
    return QFileDialog::getSaveFileName(parent, caption, proponowany, filter);
}

// An empty path stays empty, so callers can still recognise a cancelled dialog. Case is ignored:
// with ".svg", "rod.SVG" is kept, "rod" becomes "rod.svg" and "rod.png" becomes "rod.png.svg".
QString zRozszerzeniem(const QString& plik, const QString& rozszerzenie)
{
    if (plik.isEmpty() || plik.endsWith(rozszerzenie, Qt::CaseInsensitive))
        return plik;
    return plik + rozszerzenie;
}

} // namespace

void TFormWidokDrzewa::ZapiszwformacieSVG1Click()
{
    TWidokChart* w = Widok();
    if (!w)
        return;
    // Only a suggestion for the file dialog. The view's name goes through TextToFileName because
    // it is free text and may not be usable as a file name.
    const QString proponowany = IncludeTrailingSlash(folderRoboczy()) + QStringLiteral("Drzewa/") +
                                TextToFileName(w->Widok.Nazwa) + QStringLiteral(".svg");
    const QString plik =
        zRozszerzeniem(zapytajOPlik(m_uslugi, this, tr("Zapisz jako SVG ..."), tr("Pliki SVG (*.svg)"), proponowany),
                       QStringLiteral(".svg"));
    if (plik.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = ZapiszSvgWidoku(*w, plik);
    QApplication::restoreOverrideCursor();
    if (ok)
        otworz(m_uslugi, plik);
}

void TFormWidokDrzewa::ZapiszwformacieWMF1Click()
{
    TWidokChart* w = Widok();
    if (!w)
        return;
    const QString proponowany = IncludeTrailingSlash(folderRoboczy()) + QStringLiteral("Drzewa/") +
                                TextToFileName(w->Widok.Nazwa) + QStringLiteral(".wmf");
    const QString plik = zRozszerzeniem(
        zapytajOPlik(m_uslugi, this, tr("Zapisz jako WMF ..."), tr("Windows Meta Files (*.wmf)"), proponowany),
        QStringLiteral(".wmf"));
    if (plik.isEmpty())
        return;
    QApplication::setOverrideCursor(Qt::WaitCursor);
    const bool ok = ZapiszWidokWMF(*w, plik);
    QApplication::restoreOverrideCursor();
    if (ok)
        otworz(m_uslugi, plik);
}

void TFormWidokDrzewa::doplikuGEDCOMged1Click()
{
    // Repeats the condition that enables the menu item, because calling an empty std::function
    // would throw.
    if (Widok() && m_uslugi.eksportGedcom)
        m_uslugi.eksportGedcom(Widok()->Widok.ID, this);
}

void TFormWidokDrzewa::wformacieKVkv1Click()
{
    TWidokChart* w = Widok();
    if (!w || !m_uslugi.eksportKv)
        return;
    // The export receives only the view's ID, not the chart itself, so a view with one of the two
    // temporary IDs is turned away with a request to save it first.
    if (w->Widok.ID == -1 || w->Widok.ID == WidokTymczasowy) {
        orma::showMessage(tr("Nie można eksportować do formatu KV widoku tymczasowego. Zapisz widok (menu Plik -> "
                             "Zapisz) i wykonaj funkcję ponownie."));
        return;
    }
    m_uslugi.eksportKv(w->Widok.ID, this);
}

void PokazWydrukDrzewa(TWidokChart& widok, int strony, QWidget* parent, const TreePrintServices& uslugi)
{
    TFormWydrukZakres* dialog = dialogWydruku(parent, uslugi);
    // Always starts with tag 0, the PDF format, and takes the page count from the caller instead
    // of computing it from the view's settings as ZapiszDrzewoWydruk does.
    dialog->UstawWydruk(widok, 0, strony, folderRoboczy());
    dialog->exec();
}
