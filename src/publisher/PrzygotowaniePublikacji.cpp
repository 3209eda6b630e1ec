#include "publisher/PrzygotowaniePublikacji.h"

#include "datafile/MonografieRegistry.h"
#include "datafile/TDM.h"
#include "datafile/ZestawyFile.h"
#include "foundation/Messages.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/PersonTexts.h"
#include "model/PublikacjaOsoby.h"
#include "model/TDaneOsoby.h"
#include "model/TRodzina.h"
#include "model/TWidok.h"
#include "model/TZdarzenie.h"
#include "platform/AtomicBatchWriter.h"
#include "publisher/FiltrPublikacji.h"
#include "publisher/GrupyDrzew.h"
#include "publisher/OpcjePublikacji.h"
#include "publisher/WidokPdf.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <QTemporaryDir>

namespace {

const QString kPrefiksRoboczy = QStringLiteral(".ormaweb-publikacja-");

QString Monografia(int id)
{
    return QStringLiteral("monografia_") + QString::number(id) + QStringLiteral(".txt");
}

// The monographs to publish, over persons, unions, the family history and
// the saved views, in that order; a restricted person's or union's
// monograph stays private. The records of the monographs registered for
// the publication name their text.
QList<int> WybierzMonografie(KVBaza& baza, const OpcjePublikacji& o, const QString& folder)
{
    QList<int> wybrane;
    const auto wybrana = [&](int id) {
        if (!QFileInfo::exists(folder + MonografiaFileName(id)))
            return false;
        if (o.ComboBoxMonografie != OpcjePublikacji::Wszystko && IsMonografiaPrywatna(baza, id))
            return false;
        wybrane.append(id);
        return true;
    };
    const bool nazwy = o.CheckBoxMonografie;
    for (const auto& osoba : baza.Osoby) {
        SetMonografiaPublikacji(*osoba, QString());
        if (IsOsobaVisible(*osoba) && wybrana(osoba->Id) && nazwy)
            SetMonografiaPublikacji(*osoba, Monografia(osoba->Id));
    }
    for (const auto& z : baza.Zwiazki) {
        z->MON.clear();
        if (z->DaneZa == 0 && wybrana(z->ID) && nazwy)
            z->MON = Monografia(z->ID);
    }
    for (int id : std::as_const(baza.Historia)) {
        TZdarzenie* e = baza.FindZdarzenie(id);
        if (e)
            e->MON.clear();
        if (wybrana(id) && e && nazwy)
            e->MON = Monografia(id);
    }
    for (const auto& w : baza.Widoki)
        wybrana(w->ID);
    return wybrane;
}

// The files of the staging folder into the work folder, each either wholly
// new or untouched.
bool Przenies(const QStringList& nazwy, const QString& roboczy, const QString& katalog, QStringList& pliki,
              QString& blad)
{
    AtomicBatchWriter wsad;
    if (AwariaPublikacjiDlaTestow())
        wsad.SetFaultHookForTests(AwariaPublikacjiDlaTestow());
    for (const QString& nazwa : nazwy) {
        QFile in(roboczy + nazwa);
        if (!in.open(QIODevice::ReadOnly)) {
            blad = QDir::toNativeSeparators(in.fileName()) + QStringLiteral(": ") + in.errorString();
            return false;
        }
        const QString cel = katalog + nazwa;
        const bool ok = wsad.Write(
            cel, [&in](QIODevice& f, QString* error) { return AtomicBatchWriter::CopyStream(in, f, error); });
        if (!ok)
            break;
        pliki << cel;
    }
    if (!wsad.Commit()) {
        blad = wsad.Error();
        pliki.clear();
        return false;
    }
    return true;
}

} // namespace

AtomicBatchWriter::FaultHook& AwariaPublikacjiDlaTestow()
{
    static AtomicBatchWriter::FaultHook hook;
    return hook;
}

QString KomunikatBrakKatalogu()
{
    return QStringLiteral("Wskaż poprawny katalog na pliki publikacji!");
}

QString KomunikatBrakPliku(const QString& plik)
{
    return QStringLiteral("Nie można odnaleźć pliku ! [") + plik + QLatin1Char(']');
}

QString KomunikatNieWczytano()
{
    return QStringLiteral("Nie można wczytać danych z pliku!");
}

QString NazwaPdfDrzewa(int idWidoku)
{
    return QStringLiteral("drzewo_") + QString::number(idWidoku) + QStringLiteral(".pdf");
}

PrzekazaniePublikacji PrzygotujPublikacje(KVBaza& baza, OpcjePublikacji& opcje, const GrupyDrzew& grupy,
                                          const QString& folderKonfiguracji, orma::Progress* postep, bool pdfyDrzew)
{
    PrzekazaniePublikacji wynik;
    const auto koniec = [&wynik](PrzekazaniePublikacji::Wynik jak, const QString& tekst) {
        wynik.wynik = jak;
        wynik.komunikat = tekst;
        return wynik;
    };
    const auto zatrzymano = [postep] { return postep && postep->stopRequested(); };

    if (opcje.Katalog.isEmpty() || !QFileInfo(opcje.Katalog).isDir())
        return koniec(PrzekazaniePublikacji::Wynik::Blad, KomunikatBrakKatalogu());
    const QString katalog = QDir(opcje.Katalog).absolutePath() + QLatin1Char('/');
    QDir().mkpath(katalog + QStringLiteral("temp"));

    const QFileInfo plik(opcje.Plik);
    wynik.folderMultimediow = plik.absolutePath() + QStringLiteral("/multimedia/");
    UstawieniaGlobalne::PictureFolder = wynik.folderMultimediow;
    if (opcje.Plik.isEmpty() || !plik.isFile())
        return koniec(PrzekazaniePublikacji::Wynik::Blad, KomunikatBrakPliku(opcje.Plik));

    // Only the trees that the groups name, each once, in group order.
    QList<int> drzewa;
    if (pdfyDrzew) {
        QSet<int> byly;
        for (const GrupyDrzew::Grupa& g : grupy.Grupy())
            for (const GrupyDrzew::Drzewo& d : g.drzewa)
                if (!byly.contains(d.id)) {
                    byly.insert(d.id);
                    drzewa << d.id;
                }
    }
    if (postep) {
        postep->setMaximum(3 + static_cast<int>(drzewa.size()));
        postep->setValue(0);
    }

    TDM& dm = DataModule();
    QString blad;
    const bool wczytano = dm.WczytajBaze(baza, plik.absoluteFilePath(), true, &blad);
    orma::userInteraction().closeLoadProgress();
    if (!wczytano) {
        const QString tekst =
            blad.isEmpty() ? KomunikatNieWczytano() : blad + QLatin1Char('\n') + KomunikatNieWczytano();
        return koniec(PrzekazaniePublikacji::Wynik::Blad, tekst);
    }
    WczytajZestawyProgramu(QDir(folderKonfiguracji).filePath(QStringLiteral("zestawy.xml")));
    if (postep)
        postep->setValue(1);
    if (zatrzymano())
        return koniec(PrzekazaniePublikacji::Wynik::Przerwano, plik.absoluteFilePath());

    FiltrujDane(baza, opcje);
    baza.ZakresAktywny = false;
    wynik.folderMonografii =
        plik.absolutePath() + QLatin1Char('/') + plik.completeBaseName() + QStringLiteral("_monografie/");
    wynik.monografie = WybierzMonografie(baza, opcje, wynik.folderMonografii);
    baza.Monografie.clear();
    if (opcje.CheckBoxMonografie) {
        for (int id : std::as_const(wynik.monografie))
            AddMonografia(baza, id, 1, 1);
    }

    wynik.skalujZdjecia = opcje.ZdjeciaSkaluj;
    if (opcje.ZdjeciaSkaluj && opcje.ZdjeciaSkalujDoSzer < 600)
        opcje.ZdjeciaSkalujDoSzer = 600;
    wynik.szerokoscZdjec = opcje.ZdjeciaSkalujDoSzer;

    // The staging folder: one left by a run that never ended goes first.
    const QDir dir(katalog);
    // A link of that name is only unlinked: what it leads to is not ours.
    for (const QFileInfo& stary :
         dir.entryInfoList({kPrefiksRoboczy + QLatin1Char('*')}, QDir::Dirs | QDir::Hidden | QDir::NoDotAndDotDot)) {
        if (stary.isSymLink())
            QFile::remove(stary.filePath());
        else
            QDir(stary.filePath()).removeRecursively();
    }
    QTemporaryDir staging(katalog + kPrefiksRoboczy + QStringLiteral("XXXXXX"));
    if (!staging.isValid())
        return koniec(PrzekazaniePublikacji::Wynik::Blad,
                      QDir::toNativeSeparators(katalog) + QStringLiteral(": ") + staging.errorString());
    const QString roboczy = staging.path() + QLatin1Char('/');

    QStringList nazwy;
    const QString dane = QStringLiteral("dane.xml");
    if (!dm.ZapiszBaze(baza, roboczy + dane, true, false, true, &blad))
        return koniec(PrzekazaniePublikacji::Wynik::Blad,
                      QDir::toNativeSeparators(katalog + dane) + QStringLiteral(": ") + blad);
    nazwy << dane;
    if (postep)
        postep->setValue(2);

    for (int i = 0; i < drzewa.size(); ++i) {
        const QString nazwa = NazwaPdfDrzewa(drzewa[i]);
        if (zatrzymano())
            return koniec(PrzekazaniePublikacji::Wynik::Przerwano, QDir::toNativeSeparators(katalog + nazwa));
        // A view the filter left out, or one without a central person, has no PDF.
        const TWidok* widok = baza.FindWidok(drzewa[i]);
        if (widok && widok->cIdOsoby > 0) {
            if (!ZapiszWidokPDF(baza, roboczy + nazwa, drzewa[i]))
                return koniec(PrzekazaniePublikacji::Wynik::Blad, QDir::toNativeSeparators(katalog + nazwa));
            nazwy << nazwa;
        }
        if (postep)
            postep->setValue(3 + i);
    }
    if (zatrzymano())
        return koniec(PrzekazaniePublikacji::Wynik::Przerwano, QDir::toNativeSeparators(katalog + dane));

    if (!Przenies(nazwy, roboczy, katalog, wynik.pliki, blad))
        return koniec(PrzekazaniePublikacji::Wynik::Blad, blad);
    if (postep)
        postep->setValue(3 + static_cast<int>(drzewa.size()));
    wynik.wynik = PrzekazaniePublikacji::Wynik::Gotowe;
    return wynik;
}
