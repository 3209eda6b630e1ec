/*
 * Carries out the commands of the multimedia and group-photo tabs, of their list popup and of some
 * tools menu items. A command takes ids from the host's lists, finds the records in the database,
 * changes them and then has the host refresh or redraw the list. That order matters, because the
 * editors opened afterwards start from the row the refresh has selected. Ids are the lasting
 * handle: a record pointer may not be used after a step that can delete the record. Questions and
 * file dialogs come before the changes they decide on, so a refusal there leaves the data
 * untouched.
 */
#include "commands/MultimediaCommands.h"

#include "commands/CommandHost.h"
#include "datafile/EditorLookups.h"
#include "datafile/KV_ColumnsSettings.h"
#include "datafile/MediaFiles.h"
#include "datafile/RaportWydruk.h"
#include "datafile/ZdjeciaOwners.h"
#include "foundation/FileHash.h"
#include "foundation/FileHelpers.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "foundation/Utilities.h"
#include "foundation/MiniaturyUnit.h"
#include "media/MediaOwners.h"
#include "media/MultimediaAttachments.h"
#include "media/MultimediaItemEditor.h"
#include "model/KVBaza.h"
#include "model/MiejscaIndex.h"
#include "model/PersonTexts.h"
#include "model/TZdarzenie.h"
#include "model/ZG_Zdjecie.h"
#include "platform/Folders.h"
#include "reports/RaportListaOsob.h"
#include "reports/ReportCanvas.h"
#include "reports/TabularPdf.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QCursor>
#include <QGuiApplication>
#include <QUrl>

namespace orma::commands {

namespace {

using orma::media::UsunMultimedium;
namespace Wlasciciel = orma::media::Wlasciciel;

constexpr int kNaRaz = 20; // downloads of one run

// The hourglass while a command works.
class Klepsydra
{
public:
    Klepsydra() { QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor)); }
    ~Klepsydra() { QGuiApplication::restoreOverrideCursor(); }
    // Qt stacks override cursors, so each set needs exactly one restore; a copied object would
    // restore twice.
    Klepsydra(const Klepsydra&) = delete;
    Klepsydra& operator=(const Klepsydra&) = delete;
};

// Null unless exactly one row is selected and its item exists, so the commands using it never have
// to choose among several.
TZdjecie* wybraneZdjecie(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Zdjecia);
    return ids.size() == 1 ? baza.FindZdjecie(ids.first()) : nullptr;
}

QString cudzyslow(const QString& tekst)
{
    // Quotes inside the text are doubled as CSV requires: Jan "Orzeł" Nowak becomes "Jan ""Orzeł""
    // Nowak" with its outer quotes. A separator or line break in a field then does no harm.
    return QLatin1Char('"') + QString(tekst).replace(QLatin1Char('"'), QStringLiteral("\"\"")) + QLatin1Char('"');
}

// Whatever is neither a picture nor a sound or film file counts as a document, so every file gets
// a type.
int typPliku(const QString& plik)
{
    if (CzyPlikGraficzny(plik))
        return TZdjecie::TypZdjecie;
    if (CzyPlikAudioWideo(plik))
        return TZdjecie::TypAudioWideoNowe;
    return TZdjecie::TypDokument;
}

} // namespace

// ---- the multimedia tab ----------------------------------------------------------------

bool MultimediaDodaj(KVBaza& baza, CommandHost& host)
{
    if (host.Przegladarka())
        return false;
    const QStringList pliki = host.WybierzPlikiMultimediow();
    if (pliki.isEmpty())
        return false;
    // Stays -1 until an item has been added, and afterwards holds the id of the row to select.
    int ostatnie = -1;
    for (const QString& plik : pliki) {
        auto z = std::make_unique<TZdjecie>();
        // Drops the last extension only: "slub.1920.jpg" gives the name "slub.1920".
        z->Nazwa = QFileInfo(NormalizePath(plik)).completeBaseName();
        const QString sciezka =
            AddPlikMultimedialny(plik, false, MediaKind::Zdjecie, -1, QString(), CleanFileName(z->Nazwa, false), true);
        // The first file that cannot be brought in ends the adding.
        if (sciezka.isEmpty())
            break;
        z->SetPlik(sciezka);
        z->Typ = typPliku(plik);
        z->ID = baza.NextId();
        // Hashed from the path that the adding returned, which is the file the item refers to, and
        // not from the file the user picked.
        z->Hash = HashPliku(ResolveMediaPath(sciezka));
        // The id is noted before the release below, which hands the item over to the database.
        ostatnie = z->ID;
        baza.AddZdjecie(z.release());
    }
    if (ostatnie == -1)
        return false;
    host.OdswiezListe(ListaRodzaj::Zdjecia, ostatnie, true);
    // The editor takes the list's remembered row, so the refresh that selects the new item has to
    // come first. The test counts the files chosen, not the items added.
    if (pliki.size() == 1)
        edytujZdjecie(baza, host);
    return true;
}

void edytujZdjecie(KVBaza& baza, CommandHost& host)
{
    const int id = host.ZapamietaneId(ListaRodzaj::Zdjecia);
    if (id == -1 || !baza.FindZdjecie(id))
        return;
    // A grouped list passes false as the last argument of the editor call, an ungrouped one true.
    const bool grupy = host.ListaZgrupowana(ListaRodzaj::Zdjecia);
    if (host.EdytujMultimedium(id, host.WierszListy(ListaRodzaj::Zdjecia, id), !grupy))
        host.PrzerysujListe(ListaRodzaj::Zdjecia);
}

bool Usunmultimedia(KVBaza& baza, CommandHost& host)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Zdjecia);
    if (ids.isEmpty())
        return false;
    if (!orma::askTakNie(GetTekst(280) + QStringLiteral(" (") + QString::number(ids.size()) + QLatin1Char(')')))
        return false;
    // Collects every item before anything is deleted, so the database is searched for references
    // once and not once per item.
    KVBaza::DeleteSet zbior;
    int wybierz = -1;
    for (int id : ids) {
        TZdjecie* z = baza.FindZdjecie(id);
        if (!z)
            continue;
        // True only for the first item found. Its neighbour must be looked up now, while the item
        // still has its place in the list, to give the row to select afterwards.
        if (zbior.media.isEmpty())
            wybierz = FindPrevVisibleZdjecie(baza, z);
        // Has to happen before the deletion, because the thumbnail is found by the item's path.
        MiniaturyUnit::Instance().UsunMiniature(z->GetFilePath(false));
        zbior.media.append(z);
    }
    // One pass over the database for all of them: every list and default
    // picture lets go of the items, the files stay.
    baza.DeleteRecords(zbior);
    baza.MarkModified();
    host.OdswiezListe(ListaRodzaj::Zdjecia, wybierz, true);
    return true;
}

QString MultimediaCsv(const KVBaza& baza, const QList<RaportItem>& kolumny, bool tylkoZakres, const QString& separator)
{
    QString tekst;
    for (const RaportItem& k : kolumny)
        tekst += cudzyslow(k.Caption) + separator;
    tekst += QStringLiteral("\r\n");
    int numer = 0;
    for (const auto& z : baza.Zdjecia) {
        // Invisible items are always left out; the range test applies only when the caller asks
        // for it.
        if (!z->Widoczne || (tylkoZakres && !baza.IsInZakres(z->ID)))
            continue;
        // Numbers the rows written, not the stored items: if the first and third of three items
        // are visible, they get 1 and 2.
        ++numer;
        // The separator follows every field, the last one included, in the header as well as in
        // the rows. Two columns with ";" give "a";"b"; on each line.
        for (const RaportItem& k : kolumny)
            tekst += cudzyslow(k.Id == KolumnaLp ? QString::number(numer) : z->GetFieldText(k.Id)) + separator;
        tekst += QStringLiteral("\r\n");
    }
    return tekst;
}

bool MultimediaLista(KVBaza& baza, CommandHost& host, bool pdf)
{
    const QString tytul = QCoreApplication::translate("TFormSlownikDrzew", "Lista plików multimedialnych");
    const QString folder = ReportCanvas::outputFolder();
    QString plik = folder + tytul + QStringLiteral(".csv");
    if (!pdf) {
        // Asked before the hourglass and the changed date settings begin, so a cancelled dialog
        // touches neither.
        plik = host.WybierzPlikZapisu(plik, QStringLiteral("CSV (*.csv)"));
        if (plik.isEmpty())
            return false;
    }
    Klepsydra klepsydra;
    // The dates go out without " r." and with their qualifiers as words;
    // both settings come back whatever happens.
    ListaOsob::TrybCsv tryb;
    QList<RaportItem> kolumny;
    for (const RaportItem& k : host.KolumnyListy(ListaRodzaj::Zdjecia))
        if (k.Width > 2)
            kolumny.append(k);
    const bool grupy = host.ListaZgrupowana(ListaRodzaj::Zdjecia);
    if (pdf) {
        RaportWydruk opis;
        opis.SetTytul(tytul);
        // The PDF gets its own ordinal column in front. Of the list's columns only those with an
        // id above 0 follow it.
        AddRaportItem(opis.Kolumny, TZdjecie::GetFieldName(KolumnaLp), KolumnaLp, 30, QString());
        for (const RaportItem& k : kolumny)
            if (k.Id > 0)
                AddRaportItem(opis.Kolumny, k.Caption, k.Id, k.Width, QString());
        TabularGroup grupa;
        // The same filter as in the CSV: the range matters only while the list is grouped.
        for (const auto& z : baza.Zdjecia)
            if (z->Widoczne && (!grupy || baza.IsInZakres(z->ID)))
                AddRaportItem(grupa.rows.Kolumny, QString(), z->ID, 0, QString());
        // An empty result is taken as a failed output, so it returns false.
        return !ZapiszListePDF(&baza, TabularMultimedia, opis, {grupa}, false, true).isEmpty();
    }
    const QString tekst = MultimediaCsv(baza, kolumny, grupy, UstawieniaGlobalne::SeparatorCSV);
    // Only the exact spelling "Ansi" turns the ANSI encoding on; any other value writes the file
    // without it.
    const bool ansi = UstawieniaGlobalne::KodowanieCSV == QLatin1String("Ansi");
    if (!WriteTextFile(tekst, plik, ansi)) {
        orma::showError(QCoreApplication::translate("TFormSlownikDrzew", "Nie można zapisać pliku: ") +
                        QDir::toNativeSeparators(plik));
        return false;
    }
    orma::showMessage(GetTekst(238));
    host.OtworzPlik(plik);
    return true;
}

void BitBtnPokazObiektClick(KVBaza& baza, CommandHost& host)
{
    const TZdjecie* z = baza.FindZdjecie(host.ZapamietaneId(ListaRodzaj::Zdjecia));
    if (!z)
        return;
    const QString sciezka = z->GetFilePath(false);
    if (sciezka.isEmpty())
        return;
    // Web addresses skip the test, since there is no local file to look for.
    if (!CzyAdresUrl(sciezka) && !FileExistsEx(sciezka)) {
        orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
        return;
    }
    // The system gets the file or address only when the program's own viewer did not show the
    // item.
    if (!host.PokazMultimedium(z->ID))
        host.OtworzPlik(sciezka);
}

// Opens the record behind a row of the links list, after checking that it still exists. The result
// of the editing decides how much is refreshed at the end.
void ListViewPowiazaniaDblClick(KVBaza& baza, CommandHost& host, int rodzaj, int idObiektu)
{
    bool zmiana = false;
    switch (rodzaj) {
    case Wlasciciel::Osoba:
        if (baza.FindOsoba(idObiektu)) {
            zmiana = host.EdytujOsobe(idObiektu, true, true);
            host.OtworzFormularzRodzinny();
        }
        break;
    case Wlasciciel::Zwiazek:
        if (baza.FindZwiazek(idObiektu))
            zmiana = host.EdytujZwiazek(idObiektu, 1);
        break;
    case Wlasciciel::Zdarzenie:
        if (const TZdarzenie* e = baza.FindZdarzenie(idObiektu)) {
            // An event is shown through its owner, whose id is in IDDotyczy: 2 means a union, 1 a
            // person and -1 the family history, which has no owner record to open.
            if (e->Dotyczy == 2) {
                zmiana = host.EdytujZwiazek(e->IDDotyczy, 1);
            } else if (e->Dotyczy == 1) {
                zmiana = host.EdytujOsobe(e->IDDotyczy, true, false);
                host.OtworzFormularzRodzinny();
            } else if (e->Dotyczy == -1) {
                host.ZdarzeniaHistoriiRodziny();
            }
        }
        break;
    case Wlasciciel::KartaGrobu:
        if (baza.FindKartaGrobu(idObiektu) && host.EdytujKarteGrobu(idObiektu)) {
            host.UstawTytulOkna();
            zmiana = true;
        }
        break;
    case Wlasciciel::Miejsce:
        if (baza.FindMiejsce(idObiektu) && host.EdytujMiejsceMonografii(idObiektu)) {
            // The index comes before the row, so the row is drawn from the place data just edited.
            baza.RebuildMiejscaIndex();
            host.OdswiezWierszMiejsca(idObiektu);
            host.UstawTytulOkna();
            zmiana = true;
        }
        break;
    case Wlasciciel::Zrodlo:
        if (baza.FindZrodlo(idObiektu) && host.EdytujZrodloOkno(idObiektu)) {
            host.UstawTytulOkna();
            zmiana = true;
        }
        break;
    default:
        break;
    }
    // A change to the multimedia needs the whole list again, even when the editor reported none.
    // Clearing the flag keeps the next double click from refreshing for the same change. Any other
    // change refreshes only the links.
    if (baza.ZmianyMultimediow) {
        baza.ZmianyMultimediow = false;
        host.OdswiezListe(ListaRodzaj::Zdjecia, host.ZapamietaneId(ListaRodzaj::Zdjecia), true);
    } else if (zmiana) {
        host.OdswiezPowiazania();
    }
}

void SpeedButton12Click(KVBaza& baza, CommandHost& host)
{
    // The owners are worked out anew before the refresh, so the list is filled from the new
    // assignments.
    RebuildZdjeciaOwners(baza);
    host.OdswiezListe(ListaRodzaj::Zdjecia, host.ZapamietaneId(ListaRodzaj::Zdjecia),
                      host.ListaAktywnejZakladki() == ListaRodzaj::Zdjecia);
}

// ---- the list popup ----------------------------------------------------------------------

void Domylne1Click(KVBaza& baza, CommandHost& host)
{
    TZdjecie* z = wybraneZdjecie(baza, host);
    // The item's own flag is set only after its owner has accepted it; otherwise nothing is
    // redrawn or marked as modified.
    if (!z || !SetDomyslneZdjecie(baza, z->DotyczyId, z->DotyczyTyp, z->ID))
        return;
    z->Domyslne = true;
    host.PrzerysujListe(ListaRodzaj::Zdjecia);
    baza.MarkModified();
}

namespace {

// Sets the category or the privacy of the selected records of the list.
void dlaZaznaczonych(KVBaza& baza, CommandHost& host, int lista, const std::function<void(TZdjecie&)>& zdjecie,
                     const std::function<void(ZG_Zdjecie&)>& grupowe)
{
    // Two callbacks are needed because the two lists hold different record types. Ids without a
    // record are skipped, and the database is marked modified only for records really reached.
    // Another list number changes nothing and is merely redrawn.
    for (int id : host.ZaznaczoneId(lista)) {
        if (lista == ListaRodzaj::Zdjecia) {
            if (TZdjecie* z = baza.FindZdjecie(id)) {
                zdjecie(*z);
                baza.MarkModified();
            }
        } else if (lista == ListaRodzaj::ZdjeciaGrupowe) {
            if (ZG_Zdjecie* z = baza.FindZdjecieGrupowe(id)) {
                grupowe(*z);
                baza.MarkModified();
            }
        }
    }
    host.PrzerysujListe(lista);
}

} // namespace

void Pogrzeby1Click(KVBaza& baza, CommandHost& host, int lista, const QString& kategoria)
{
    // The category arrives as a menu caption, whose "&" marks the shortcut letter: "&Pogrzeby" is
    // stored as "Pogrzeby". Without this the stored text would carry the mark.
    const QString k = QString(kategoria).remove(QLatin1Char('&'));
    dlaZaznaczonych(
        baza, host, lista, [&k](TZdjecie& z) { z.Kategoria = k; }, [&k](ZG_Zdjecie& z) { z.Kategoria = k; });
}

void ZmienStatus(KVBaza& baza, CommandHost& host, int lista, bool publiczne)
{
    const int status = publiczne ? orma::media::StatusPubliczny : orma::media::StatusPrywatny;
    dlaZaznaczonych(
        baza, host, lista, [status](TZdjecie& z) { z.Prywatne = status; },
        [status](ZG_Zdjecie& z) { z.Prywatne = status; });
}

int N23Click(KVBaza& baza, CommandHost& host, const DownloadOptions& opcje)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::Zdjecia);
    if (ids.isEmpty())
        return 0;
    Klepsydra klepsydra;
    // Without a multimedia folder a downloaded file would have nowhere to go, so the run ends
    // before the first download.
    if (!orma::media::MultimediaAttachments::FolderMultimediow(true))
        return 0;
    const QString folder = orma::media::FolderTymczasowy();
    auto postep = orma::beginProgress(QCoreApplication::translate("TFormSlownikDrzew", "Pobieranie plików"),
                                      static_cast<int>(ids.size()));
    DownloadOptions opcjePostepu = opcje;
    // Joins two ways to stop: the caller's own progress function is asked first, then the progress
    // window's stop button. It holds references to locals and to the caller's options, so it must
    // not outlive this call.
    opcjePostepu.progress = [&postep, &opcje](qint64 pobrano, qint64 calosc) {
        if (opcje.progress && !opcje.progress(pobrano, calosc))
            return false;
        return !postep->stopRequested();
    };
    int pobrane = 0;
    int krok = 0;
    const auto blad = [](const TZdjecie& z) {
        orma::showMessage(GetTekst(567) + QStringLiteral("\n[") + z.GetFilePath(false) + QLatin1Char(']'));
    };
    for (int id : ids) {
        postep->setValue(krok++);
        if (postep->stopRequested())
            break;
        TZdjecie* z = baza.FindZdjecie(id);
        if (!z)
            continue;
        const QString adres = z->GetFilePath(false);
        // Items that are already files are passed over without a message and do not count towards
        // the limit of one run.
        if (!adres.startsWith(QLatin1String("http"), Qt::CaseInsensitive))
            continue;
        // The copy is named by the address's own file name, which must stay
        // a plain name inside the temporary folder.
        const QString nazwa = QUrl(adres).fileName();
        // An address ending in "album/foto.jpg" gives "foto.jpg" and is accepted. One ending in a
        // slash has no file name, so it gets the message and does not use up the limit.
        if (!IsPlainFileName(nazwa) || !IsPictureOrPdfFile(FileExtensionOf(nazwa))) {
            orma::showMessage(GetTekst(1230) + QStringLiteral(" [") + adres + QLatin1Char(']'));
        } else {
            // Counts attempts, before the outcome is known: a failed download uses up the limit
            // and is part of the number returned.
            ++pobrane;
            postep->setText(adres);
            const QString cel = folder + nazwa;
            const DownloadResult r = pobierz ? pobierz(adres, cel) : DownloadFile(adres, cel, opcjePostepu);
            // Leaves the loop only, so the items finished so far still appear in the refresh
            // below.
            if (r.stopped)
                break;
            if (!r.ok) {
                blad(*z);
            } else {
                // The download went to the temporary folder; this brings it into the picture
                // folder. The item gets its new path only when that has worked, so after a failure
                // it keeps its address and can be tried again.
                const QString sciezka = AddPlikMultimedialny(cel, false, MediaKind::Zdjecie, 0,
                                                             UstawieniaGlobalne::PictureFolder, QString(), true);
                if (sciezka.isEmpty()) {
                    blad(*z);
                } else {
                    z->SetPlik(sciezka);
                    // The hash has to follow the new file, since the item no longer refers to the
                    // address.
                    z->Hash = HashPliku(ResolveMediaPath(sciezka));
                    baza.MarkModified();
                }
            }
        }
        // Of 25 addresses the run ends after the 20th. A second run on the same selection goes on
        // with the rest, because the finished items no longer hold an address.
        if (pobrane >= kNaRaz) {
            orma::showMessage(GetTekst(568));
            break;
        }
    }
    host.OdswiezListe(ListaRodzaj::Zdjecia, host.ZapamietaneId(ListaRodzaj::Zdjecia), true);
    return pobrane;
}

// Makes a group photo from the selected picture and offers to delete the multimedia items it
// replaces. Everything up to the question only checks, and returns -1 with nothing changed. From
// then on the group photo exists, whatever is answered about the single items.
int Przeniezdjciedozdjgrupowych1Click(KVBaza& baza, CommandHost& host)
{
    TZdjecie* zdjecie = wybraneZdjecie(baza, host);
    if (!zdjecie)
        return -1;
    if (zdjecie->Typ != TZdjecie::TypZdjecie) {
        orma::showMessage(GetTekst(1900));
        return -1;
    }
    const QString sciezka = zdjecie->GetFilePath(false);
    if (!FileExistsEx(sciezka)) {
        orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
        return -1;
    }
    int w = 0, h = 0, q = 0;
    if (!PobierzRozmiarZdjecia(sciezka, w, h, q)) {
        orma::showMessage(GetTekst(1910));
        return -1;
    }
    // Both sides must reach 200 pixels: 640 by 150 is refused, 200 by 200 accepted.
    if (w < 200 || h < 200) {
        orma::showMessage(GetTekst(1920));
        return -1;
    }
    QList<TZdjecie*> zebrane;
    for (const auto& z : baza.Zdjecia)
        if (z->GetFilePath(false).compare(sciezka, Qt::CaseInsensitive) == 0)
            zebrane.append(z.get());
    const QString pytanie = GetTekst(1930)
                                .replace(QStringLiteral("%s"), sciezka)
                                .replace(QStringLiteral("%d"), QString::number(zebrane.size()));
    if (orma::askYesNoCancel(pytanie, GetTekst(49)) != orma::Button::Yes)
        return -1;
    auto zg = std::make_unique<ZG_Zdjecie>();
    zg->Nazwa = zdjecie->Nazwa;
    // The path is copied as the item stores it, while the hash below is taken from the full path
    // found above.
    zg->Plik = zdjecie->Plik;
    zg->ID = baza.NextId();
    zg->Szerokosc = w;
    zg->Wysokosc = h;
    zg->Hash = HashPliku(sciezka);
    int k = 0;
    const auto znacznik = [&](int idOsoby) {
        // Skips a missing spouse (-1) and anyone already marked, so a person attached both alone
        // and through a union gets one marker.
        if (idOsoby == -1 || zg->FindElementByOsoba(idOsoby))
            return;
        const TDaneOsoby* o = baza.FindOsoba(idOsoby);
        // A person id without a record still gets a marker, with an empty title.
        const QString tytul =
            o ? QString(o->ImiePierwsze + QLatin1Char(' ') + FormatNazwisko(o->Nazwisko, true)).trimmed() : QString();
        // Steps the markers down a diagonal so they do not cover each other exactly: 10, 15, 20
        // and so on. The counter moves on after the skips above, so a skipped person leaves no
        // gap.
        const int xy = 10 + 5 * k++;
        zg->AddElement(ZG_Element::Make(tytul, QString(), idOsoby, xy, xy, 40, 60, ZG_Element::DoDolu, 2));
    };
    // Only persons and unions give markers; items of events, graves, places or sources are
    // gathered but name nobody.
    for (TZdjecie* z : zebrane) {
        if (z->DotyczyTyp == Wlasciciel::Osoba) {
            znacznik(z->DotyczyId);
        } else if (z->DotyczyTyp == Wlasciciel::Zwiazek) {
            if (const TRodzina* r = baza.FindZwiazek(z->DotyczyId)) {
                znacznik(r->Maz);
                znacznik(r->Zona);
            }
        }
    }
    // Read before the release below, after which the database owns the photo.
    const int nowe = zg->ID;
    // The ids are copied out because the loop below deletes items, after which the gathered
    // pointers can no longer be trusted to point to anything.
    const QList<int> ids = [&zebrane] {
        QList<int> l;
        for (const TZdjecie* z : zebrane)
            l << z->ID;
        return l;
    }();
    baza.AddZdjecieGrupowe(zg.release());
    for (int id : ids) {
        // Looked up again on each round, since an earlier deletion may have removed the item.
        const TZdjecie* z = baza.FindZdjecie(id);
        if (!z)
            continue;
        const QString pytanieUsun =
            GetTekst(1940) + QStringLiteral("\n\n") + QCoreApplication::translate("TFormSlownikDrzew", "Dotyczy: ") +
            GetDotyczyCaption(z->DotyczyTyp) + QLatin1Char('\n') + z->DotyczyOpis + QLatin1Char('?');
        // Each item is asked about separately, with its owner named. Any answer but Yes keeps that
        // item and goes on to the next.
        if (orma::askYesNoCancel(pytanieUsun, GetTekst(49)) == orma::Button::Yes)
            UsunMultimedium(baza, id);
    }
    host.OdswiezListe(ListaRodzaj::Zdjecia, host.ZapamietaneId(ListaRodzaj::Zdjecia), true);
    // The new photo is selected in its list before the editor opens on it.
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, nowe, true);
    host.EdytujZdjecieGrupowe(nowe);
    return nowe;
}

void miejscePierwszeClick(KVBaza& baza, CommandHost& host, int idPozostaje, int idZnika)
{
    // An id of -1 stands for a place not chosen; it is handled like an id without a record, with
    // one message for both.
    const TMiejsce* pozostaje = idPozostaje == -1 ? nullptr : baza.FindMiejsce(idPozostaje);
    const TMiejsce* znika = idZnika == -1 ? nullptr : baza.FindMiejsce(idZnika);
    if (!pozostaje || !znika) {
        orma::showMessage(GetTekst(780));
        return;
    }
    // The merge goes by name: records using the vanishing place's name take over the name of the
    // one that stays. The order of the arguments decides which name survives, both here and in the
    // question.
    if (orma::askTakNie(GetTekstFormat2(790, znika->Nazwa, pozostaje->Nazwa)))
        baza.RenameMiejsce(znika->Nazwa, pozostaje->Nazwa);
    // Runs after a refusal as well, so the list is always refreshed from a fresh, sorted index.
    baza.RebuildMiejscaIndex();
    baza.SortMiejsca();
    host.OdswiezListe(ListaRodzaj::Miejsca, idPozostaje, true);
}

// ---- the group-photo tab --------------------------------------------------------------------

namespace {

// Moves the one selected photo by swapping it with the record in the neighbouring row; krok is -1
// for up and 1 for down.
void przesunGrupowe(KVBaza& baza, CommandHost& host, int krok)
{
    const QList<int> ids = host.ZaznaczoneId(ListaRodzaj::ZdjeciaGrupowe);
    if (ids.size() != 1)
        return;
    const int wiersz = host.WierszListy(ListaRodzaj::ZdjeciaGrupowe, ids.first());
    if (wiersz < 0)
        return;
    ZG_Zdjecie* a = baza.FindZdjecieGrupowe(ids.first());
    // The neighbour is taken from the rows on show, not from the stored order: with row 3 moved
    // up, the photo in row 2 is its partner even if hidden photos lie between them. Past either
    // end no photo is found and nothing moves.
    ZG_Zdjecie* b = baza.FindZdjecieGrupowe(host.IdWiersza(ListaRodzaj::ZdjeciaGrupowe, wiersz + krok));
    if (!a || !b)
        return;
    baza.ExchangeZdjeciaGrupowe(a, b);
    // Selecting the same id again lets the user press the button repeatedly and carry one photo
    // along.
    host.OdswiezListe(ListaRodzaj::ZdjeciaGrupowe, ids.first(), true);
}

} // namespace

void SpeedButtonGoraClick(KVBaza& baza, CommandHost& host)
{
    przesunGrupowe(baza, host, -1);
}

void SpeedButtonDolClick(KVBaza& baza, CommandHost& host)
{
    przesunGrupowe(baza, host, 1);
}

// ---- the tools menu ---------------------------------------------------------------------------

void Aktualizacjaczydoplikwmultimedialnych1Click(KVBaza&, CommandHost& host)
{
    if (!host.AktualizujLacza())
        return;
    const int aktywna = host.ListaAktywnejZakladki();
    // All three lists hold files whose links may have changed. Each keeps its remembered row, and
    // only the list of the active tab is refreshed with true.
    for (int lista : {ListaRodzaj::Zdjecia, ListaRodzaj::ZdjeciaGrupowe, ListaRodzaj::KartyGrobow})
        host.OdswiezListe(lista, host.ZapamietaneId(lista), aktywna == lista);
}

void UsustatusPrywatnedlazdjdomylnych1Click(KVBaza& baza, CommandHost& host)
{
    if (!orma::askTakNie(GetTekst(634)))
        return;
    bool zmiana = false;
    for (const auto& z : baza.Zdjecia) {
        // Items that are already public are left alone, so a second run finds nothing and does not
        // mark the database as modified.
        if (z->Domyslne && z->Prywatne != orma::media::StatusPubliczny) {
            z->Prywatne = orma::media::StatusPubliczny;
            zmiana = true;
        }
    }
    if (zmiana) {
        baza.SetModified(true);
        host.UstawTytulOkna();
    }
}

void ImportZWersjiStacjonarnej(KVBaza&, CommandHost& host)
{
    // A cancelled or failed import returns here, and the program keeps running.
    if (!host.ImportWersjiStacjonarnej())
        return;
    // The message has to come first, because the next call closes the program.
    orma::showMessage(GetTekst(636));
    host.ZakonczProgram();
}

} // namespace orma::commands
