/*
 * Ties the multimedia windows to the editors and the main window, and decides what becomes of
 * changes made to an owner's pictures. The editors' hooks pack their record into an Otwarcie and
 * pass through przejmij to EdytujMultimediaWlasciciela, which confirms, undoes or parks the
 * changes. Parked changes wait in one table keyed by owner kind and id until RozstrzygnijZmiany
 * looks whether the record reached the database. The windows are single instances, so the
 * functions here set them up anew before each run and check that they exist.
 */
#include "media/ui/MediaWindows.h"

#include "editors/PersonEditor.h"
#include "editors/UnionEditor.h"
#include "editors/ui/EditorsServices.h"
#include "editors/ui/PersonDialogs.h"
#include "editors/ui/TFormDOsobowe.h"
#include "editors/ui/TFormEdycjaZwiazku.h"
#include "editors/ui/TFormFormularzDanych.h"
#include "editors/ui/TFormKartaGrobu.h"
#include "editors/ui/TFormMiejsceEdycja.h"
#include "editors/ui/TFormOdwolanie.h"
#include "editors/ui/TFormZrodlo.h"
#include "foundation/GenTeksty.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/PictureHelpers.h"
#include "media/ui/GroupPhotoWindows.h"
#include "media/ui/SystemOpen.h"
#include "media/ui/TFormMultimediaEdycja.h"
#include "media/ui/TFormPwiekszenie.h"
#include "media/ui/TFormSkanuj.h"
#include "media/ui/TFormZdjeciaAktualizujLacza.h"
#include "model/KVBaza.h"
#include "model/TKartaGrobu.h"
#include "platform/Folders.h"
#include "program/ProgramFolders.h"
#include "shell/ui/MainWindowServices.h"

#include <QApplication>
#include <QDialog>
#include <QFileDialog>
#include <QHash>
#include <QPointer>
#include <QSet>
#include <QTimer>

#include <algorithm>
#include <memory>

using namespace orma::media;

namespace {

// The changes of records still being made, by owner kind and id.
QHash<QPair<int, int>, MultimediaZmiany>& oczekujace()
{
    // One table for the whole run, created at the first call. An entry appears when an owner is
    // not yet in the database and leaves when it is settled.
    static QHash<QPair<int, int>, MultimediaZmiany> zmiany;
    return zmiany;
}

QString typZdjecia()
{
    // Qt splits the filters at ";;" and reads the patterns from the parentheses, so a translation
    // must keep both.
    return QCoreApplication::translate("TFormZdjecia",
                                       "Wszystkie pliki (*.jpg *.jpeg *.jfif *.bmp *.png *.tiff);;JPEG/JFIF (*.jpg "
                                       "*.jpeg *.jfif);;BMP (*.bmp);;PNG (*.png);;TIFF (*.tiff)");
}

QString wybierzPlikZdjecia(QWidget* parent)
{
    // A cancelled dialog returns an empty string.
    return QFileDialog::getOpenFileName(parent, QString(), QString(), typZdjecia());
}

// The viewer on an item of an owner: its owner's pictures as the strip.
bool pokazZdjecieWlasciciela(QWidget* parent, int rodzaj, int idObiektu, const TZdjecie& z)
{
    const QString sciezka = z.GetFilePath(false);
    if (sciezka.isEmpty())
        return false;
    // A web address has no local file to look for, so only other paths are checked on disk.
    if (!CzyAdresUrl(sciezka) && !FileExistsEx(sciezka)) {
        orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
        return true;
    }
    return TFormPwiekszenie::Pokaz(parent, z.ID, false, sciezka, z.Nazwa, z.Opis, idObiektu, rodzaj);
}

// The window on an owner; its new list and default picture when it changed them.
bool przejmij(QWidget* parent, const TFormZdjecia::Otwarcie& o, IdList& ids, int& domyslne)
{
    TFormZdjecia::Wynik w;
    // The caller's list and default picture are overwritten only after a change; on false they
    // keep their old values.
    if (!EdytujMultimediaWlasciciela(parent, o, w))
        return false;
    ids = w.ids;
    domyslne = w.idDomyslne;
    return true;
}

// The hook of an editor whose record keeps one id list and a default picture.
bool edytujListe(QWidget* parent, const QString& tytul, int rodzaj, int idObiektu, IdList& ids, int& domyslne)
{
    // The list is copied into the request and comes back through przejmij, so the record's own
    // list is not touched while the window is open.
    TFormZdjecia::Otwarcie o;
    o.tytul1 = tytul;
    o.ids = ids;
    o.idObiektu = idObiektu;
    o.rodzaj = rodzaj;
    o.idDomyslne = domyslne;
    return przejmij(parent, o, ids, domyslne);
}

} // namespace

void RozstrzygnijZmiany(int rodzaj, int idObiektu)
{
    auto& lista = oczekujace();
    const auto klucz = qMakePair(rodzaj, idObiektu);
    // Asking again for the same owner is harmless: opening the window twice from one new record
    // queues two settlements, and the second finds no entry. Without a database the entry stays in
    // the table.
    if (!lista.contains(klucz) || !gBaza)
        return;
    // Taken out of the table before it is settled, so the same changes cannot be confirmed or
    // undone twice.
    MultimediaZmiany zmiany = lista.take(klucz);
    // The database decides, not the editor's result code: a record found there was stored and
    // keeps its changes, a missing one was thrown away and has them undone.
    if (WlascicielIstnieje(*gBaza, rodzaj, idObiektu))
        zmiany.Zatwierdz(*gBaza);
    else
        zmiany.Odrzuc(*gBaza);
}

int OczekujaceZmiany()
{
    return static_cast<int>(oczekujace().size());
}

int MultimediaZdjeteZList()
{
    if (!gBaza)
        return 0;
    // A set, because an item may be listed both in the window and in waiting changes. With 4 and 7
    // in the window, 7 and 9 waiting and 9 no longer in the database, the result is 2.
    QSet<int> ids;
    if (TFormZdjecia* okno = TFormZdjecia::instance())
        for (int id : okno->Logika().Zmiany().Usuniete)
            ids.insert(id);
    for (const MultimediaZmiany& z : std::as_const(oczekujace()))
        for (int id : z.Usuniete)
            ids.insert(id);
    return static_cast<int>(
        std::count_if(ids.cbegin(), ids.cend(), [](int id) { return gBaza->FindZdjecie(id) != nullptr; }));
}

void UslugiMultimediowOknaGlownego(MainWindowServices& uslugi, std::function<QWidget*()> oknoGlowne)
{
    uslugi.mediaTakenOff = MultimediaZdjeteZList;
    // The viewers over the main window, which is made after these are filled.
    uslugi.multimediaViewer = [oknoGlowne](int idZdjecia) { PokazMultimedium(oknoGlowne(), idZdjecia); };
    // The window is asked for at each call, so the function passed in must stay callable for as
    // long as these services are used.
    uslugi.pictureViewer = [oknoGlowne](const QString& plik) { return PokazPlikZdjecia(oknoGlowne(), plik); };
}

// True means that the list in wynik replaces the caller's, even when the changes behind it are
// still waiting for the editor to close.
bool EdytujMultimediaWlasciciela(QWidget* parent, const TFormZdjecia::Otwarcie& otwarcie, TFormZdjecia::Wynik& wynik)
{
    TFormZdjecia* okno = TFormZdjecia::instance();
    if (!okno || !gBaza)
        return false;
    // The editor the window is opened from; its close settles a new record.
    QPointer<QDialog> edytor = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    okno->setCaller(parent);
    wynik = okno->Otworz(otwarcie);
    // Even without a reported change the window's record of changes is undone, so nothing
    // half-made stays in the database.
    if (!wynik.zmieniono) {
        wynik.zmiany.Odrzuc(*gBaza);
        return false;
    }
    // An owner already stored needs no waiting, because no later cancel of the editor can take the
    // record away.
    if (WlascicielIstnieje(*gBaza, otwarcie.rodzaj, otwarcie.idObiektu)) {
        wynik.zmiany.Zatwierdz(*gBaza);
        return true;
    }
    const auto klucz = qMakePair(otwarcie.rodzaj, otwarcie.idObiektu);
    // The first opening creates an empty entry through operator[]; later openings from the same
    // new record add to it, so all of them are settled together.
    oczekujace()[klucz].Dolacz(wynik.zmiany);
    // The table now holds the changes; emptying them here keeps the caller from settling them a
    // second time.
    wynik.zmiany = {};
    // With no modal dialog there is no close to wait for, so the entry is settled at once.
    if (!edytor) {
        RozstrzygnijZmiany(otwarcie.rodzaj, otwarcie.idObiektu);
        return true;
    }
    // The editor adds its record (or throws it away) right after its modal
    // run ends: the settling comes after that, once events run again.
    auto polaczenie = std::make_shared<QMetaObject::Connection>();
    // Copied out because the lambda runs after this function has returned, when the request it
    // refers to may be gone.
    const int rodzaj = otwarcie.rodzaj, id = otwarcie.idObiektu;
    *polaczenie = QObject::connect(edytor, &QDialog::finished, edytor, [polaczenie, rodzaj, id](int) {
        // The handle sits in a shared pointer because it is known only after connect returns,
        // while the lambda needs it to cut itself off. Otherwise a dialog run again would start
        // another settlement at each later close.
        QObject::disconnect(*polaczenie);
        // The timer is bound to the application and not to the editor, so the settlement still
        // runs when the editor is destroyed in between.
        QTimer::singleShot(0, qApp, [rodzaj, id] { RozstrzygnijZmiany(rodzaj, id); });
    });
    return true;
}

bool PokazMultimedium(QWidget* parent, int idZdjecia)
{
    // The owner is read from the item itself, so the id alone is enough to bring up the strip.
    const TZdjecie* z = gBaza ? gBaza->FindZdjecie(idZdjecia) : nullptr;
    return z && pokazZdjecieWlasciciela(parent, z->DotyczyTyp, z->DotyczyId, *z);
}

bool PokazPlikZdjecia(QWidget* parent, const QString& plik)
{
    const QString sciezka = ResolveMediaPath(plik);
    if (sciezka.isEmpty())
        return false;
    if (!CzyAdresUrl(sciezka) && !FileExistsEx(sciezka)) {
        orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
        return false;
    }
    // No record stands behind the file, so the id is -1 and the title and description are empty.
    return TFormPwiekszenie::Pokaz(parent, -1, true, sciezka, QString(), QString());
}

bool PokazZdjecieGrupowe(QWidget* parent, int idZdjecia, const QString& sciezka, const QString& tytul,
                         const QString& opis)
{
    // The -1 and 0 stand where pokazZdjecieWlasciciela passes the owner's id and kind, so no owner
    // is named here.
    return TFormPwiekszenie::Pokaz(parent, idZdjecia, true, sciezka, tytul, opis, -1, 0, nullptr, {}, true);
}

void InstallMediaWindows(QWidget* owner)
{
    // A second call makes no second window, but the hooks further down are set again.
    if (!TFormZdjecia::instance()) {
        // "Edytuj" on a group photo opens its editor where the group-photo
        // windows were made first; the viewer otherwise.
        AttachmentsWindowServices uslugi;
        // Decided once, when the attachments window is made: group-photo windows created later are
        // not tied to it.
        if (TFormZdjecieGrupowe::instance()) {
            uslugi.edytorZdjeciaGrupowego = [](QWidget*, ZG_Zdjecie& kopia, int idZnacznika) {
                EdytujZdjecieGrupoweOkno(kopia, false, idZnacznika);
            };
            uslugi.edytorZdjeciaGrupowegoOtwarty = [] {
                const TFormZdjecieGrupowe* okno = TFormZdjecieGrupowe::instance();
                return okno && okno->isVisible();
            };
        }
        new TFormZdjecia(owner, std::move(uslugi));
    }
    if (!TFormMultimediaEdycja::instance())
        new TFormMultimediaEdycja(owner);
    if (!TFormZdjeciaAktualizujLacza::instance())
        new TFormZdjeciaAktualizujLacza(owner);
    if (!TFormSkanuj::instance())
        new TFormSkanuj(owner);

    // ---- the person editor.
    if (TFormDOsobowe* okno = TFormDOsobowe::instance()) {
        // The editors' hooks are set only on windows that already exist, so the person and union
        // editors have to be made before this runs.
        PersonEditorHooks& h = okno->Editor().Hooks;
        h.multimedia = [okno](MultimediaOsoby& m) {
            TFormZdjecia::Otwarcie o;
            o.tytul1 = m.Tytul;
            o.ids = m.Zdjecia;
            o.idObiektu = m.IdOsoby;
            o.rodzaj = Wlasciciel::Osoba;
            o.idDomyslne = m.IdDomyslne;
            o.idOsoby1 = m.IdOsoby;
            // The grave card's pictures travel beside the person's own list; only that list and
            // the default picture are written back.
            o.kartaGrobu = m.ZdjeciaKarty;
            return przejmij(okno, o, m.Zdjecia, m.IdDomyslne);
        };
        h.wybierzZdjecie = [okno] { return wybierzPlikZdjecia(okno); };
        h.przegladarkaZdjec = [okno](int idOsoby, const TZdjecie& z) {
            return pokazZdjecieWlasciciela(okno, Wlasciciel::Osoba, idOsoby, z);
        };
    }
    // ---- the union editor.
    if (TFormEdycjaZwiazku* okno = TFormEdycjaZwiazku::instance()) {
        UnionEditorHooks& h = okno->Editor().Hooks;
        h.multimedia = [okno](MultimediaZwiazku& m) {
            // Read at each call, since the editor can hold another union by then. Without a union
            // the owner id is -1.
            const TRodzina* z = okno->Editor().Zwiazek;
            TFormZdjecia::Otwarcie o;
            o.tytul1 = m.TytulMeza;
            o.tytul2 = m.TytulZony;
            o.ids = m.Zdjecia;
            o.idObiektu = z ? z->ID : -1;
            o.rodzaj = Wlasciciel::Zwiazek;
            o.idDomyslne = m.IdDomyslne;
            o.idOsoby1 = m.IdMeza;
            o.idOsoby2 = m.IdZony;
            return przejmij(okno, o, m.Zdjecia, m.IdDomyslne);
        };
        h.wybierzZdjecie = [okno] { return wybierzPlikZdjecia(okno); };
        h.przegladarkaZdjec = [okno](int rodzaj, int idObiektu, const TZdjecie& z) {
            return pokazZdjecieWlasciciela(okno, rodzaj, idObiektu, z);
        };
    }
    // ---- the events dialog.
    PersonDialogHooks::EdytujMultimedia = [](QWidget* parent, const QString& tytul, int idZdarzenia, IdList& ids,
                                             int& domyslne) {
        return edytujListe(parent, tytul, Wlasciciel::Zdarzenie, idZdarzenia, ids, domyslne);
    };
    PersonDialogHooks::PokazZdjecie = [](QWidget* parent, int idZdarzenia, int idZdjecia, const QString& plik,
                                         const QString& nazwa, const QString& opis) {
        return TFormPwiekszenie::Pokaz(parent, idZdjecia, false, plik, nazwa, opis, idZdarzenia, Wlasciciel::Zdarzenie);
    };
}

void UslugiMultimediowEdytorow(EditorsServices& uslugi)
{
    // ---- the place, grave-card and source editors.
    uslugi.miejsce.edytujMultimedia = [](QWidget* parent, const QString& tytul, IdList& ids, int idObiektu,
                                         int& domyslne) {
        // In these hooks the list comes before the owner id, while edytujListe takes the id first.
        return edytujListe(parent, tytul, Wlasciciel::Miejsce, idObiektu, ids, domyslne);
    };
    uslugi.kartaGrobu.edytujMultimedia = [](QWidget* parent, const QString& tytul, IdList& ids, int idObiektu,
                                            int& domyslne) {
        // An unchanged list leaves the persons alone. A card not yet in the database is not found
        // below, so its persons are skipped as well.
        if (!edytujListe(parent, tytul, Wlasciciel::KartaGrobu, idObiektu, ids, domyslne))
            return false;
        // The pictures of the card count among its persons' pictures.
        if (const TKartaGrobu* k = gBaza ? gBaza->FindKartaGrobu(idObiektu) : nullptr)
            for (int id : k->Osoby)
                if (TDaneOsoby* o = gBaza->FindOsoba(id))
                    o->LiczbaMultimediow = -1;
        return true;
    };
    uslugi.kartaGrobu.wybierzPlikZdjecia = [](QWidget* parent) { return wybierzPlikZdjecia(parent); };
    uslugi.kartaGrobu.pokazZdjecie = [](int idZdjecia, int idKarty) {
        const TZdjecie* z = gBaza ? gBaza->FindZdjecie(idZdjecia) : nullptr;
        // The owner shown is the card passed in, not the one noted on the picture.
        return z && pokazZdjecieWlasciciela(TFormKartaGrobu::instance(), Wlasciciel::KartaGrobu, idKarty, *z);
    };
    uslugi.zrodlo.edytujMultimedia = [](QWidget* parent, const QString& tytul, IdList& ids, int idObiektu,
                                        int& domyslne) {
        return edytujListe(parent, tytul, Wlasciciel::Zrodlo, idObiektu, ids, domyslne);
    };
    // ---- the citation editor's scans.
    uslugi.odwolanie.skanuj = [](TFormOdwolanie* okno, int tag) {
        // The scanner calls back later, when the citation window may be gone; the guarded pointer
        // is null by then instead of dangling.
        QPointer<TFormOdwolanie> cel = okno;
        TFormSkanuj::Otworz(
            okno,
            [cel, tag](int numer) {
                TFormSkanuj* skaner = TFormSkanuj::instance();
                if (!skaner)
                    return;
                // ScanSession sends -1 after a picture or a cancel. Hiding and showing brings the
                // scanner forward, and the early return keeps it open for another scan or for
                // "Wstaw".
                if (numer == -1) {
                    skaner->hide();
                    skaner->show();
                    return;
                }
                skaner->close();
                // Checked for existence and for visibility: a citation window that was closed but
                // still exists must not receive the scan. The tag tells it which of its requests
                // is answered.
                if (cel && cel->isVisible())
                    cel->PrzyjmijSkan(tag, skaner->Sesja().PlikSkanu);
            },
            tag);
    };
    // ---- the family form (the main window's viewers are the program's to tie).
    uslugi.formularzRodzinny.przegladarkaZdjec = [](const TZdjecie& z) {
        // The hook brings no parent, so the window active at the moment of the click is used.
        return pokazZdjecieWlasciciela(QApplication::activeWindow(), z.DotyczyTyp, z.DotyczyId, z);
    };
}

bool EdytujMultimediumZListy(int idZdjecia, int wiersz, const std::function<void(int lista, int id)>& refresh)
{
    TFormMultimediaEdycja* okno = TFormMultimediaEdycja::instance();
    TZdjecie* z = gBaza ? gBaza->FindZdjecie(idZdjecia) : nullptr;
    if (!okno || !z)
        return false;
    // The refresh function is reduced to a yes or no here: an empty one opens the editor without
    // walking through the list.
    okno->ShowZdjecie(z, true, false, wiersz, static_cast<bool>(refresh), true);
    okno->Editor().OnZmianaPozycji = refresh;
    okno->exec();
    // The editor outlives this call, and the function may refer to things of the caller that do
    // not, so it is taken off again after the modal run.
    okno->Editor().OnZmianaPozycji = nullptr;
    return okno->Zapisano();
}

bool AktualizujLaczaOkno()
{
    TFormZdjeciaAktualizujLacza* okno = TFormZdjeciaAktualizujLacza::instance();
    if (!okno)
        return false;
    // One window serves both this and the import below, so the mode is set before each run: 0
    // here, 1 there.
    okno->SetTryb(QString(), 0);
    okno->exec();
    return okno->Zmieniono();
}

bool ImportWersjiStacjonarnejOkno()
{
    TFormZdjeciaAktualizujLacza* okno = TFormZdjeciaAktualizujLacza::instance();
    if (!okno)
        return false;
    // The window's own logic object is filled in directly; its folders and target file must be set
    // before exec starts the work.
    MediaRelink& r = okno->Logika();
    // The desktop edition keeps its settings in the application data folder.
    r.FolderKonfiguracjiStacjonarnej = AppDataFolder() + QStringLiteral("korvex/kv/");
    r.FolderKonfiguracji = Foldery().ConfigFolder;
    r.PlikDocelowy = gDataFilePath;
    // The file offered is looked up in the settings folder assigned just above, so that assignment
    // has to come first.
    okno->SetTryb(OstatniPlikWersjiStacjonarnej(r.FolderKonfiguracjiStacjonarnej), 1);
    okno->exec();
    return okno->Zmieniono();
}
