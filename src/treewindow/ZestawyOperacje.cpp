/*
 * Works on the program's global list of parameter sets: finds, adds and removes sets and writes
 * the list to zestawy.xml. The list holds plain pointers and owns the sets, so a set taken out
 * must be deleted. New sets get their id from NastepneIdZestawu. A set's texture is a built-in
 * name or the name of a copy in the configuration folder, and copies are deleted through
 * usunKopie, which relies on ZwyklaNazwaPliku.
 */
#include "treewindow/ZestawyOperacje.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "datafile/ZestawyFile.h"
#include "foundation/GenTeksty.h"
#include "foundation/Globals.h"
#include "foundation/Messages.h"
#include "model/ZestawParametrow.h"

int NastepneIdZestawu()
{
    // With 12 as the last id it stores and returns 13. UsunZestaw does not lower the counter, so
    // removing a set does not free its id.
    return ++OstatnieIdZestawu;
}

ZestawParametrow* ZnajdzZestawPoNazwie(const QString& nazwa)
{
    for (ZestawParametrow* z : ListaZestawowParametrow) {
        if (z && z->Nazwa == nazwa)
            return z;
    }
    return nullptr;
}

bool ZwyklaNazwaPliku(const QString& nazwa)
{
    if (nazwa.trimmed().isEmpty() || nazwa == QLatin1String(".") || nazwa == QLatin1String(".."))
        return false;
    // Both separators and the colon are refused on every platform. Dots inside a name are allowed:
    // "a..b" passes, only the whole name ".." does not.
    if (nazwa.contains(QLatin1Char('/')) || nazwa.contains(QLatin1Char('\\')) || nazwa.contains(QLatin1Char(':')) ||
        nazwa.contains(QChar(0)))
        return false;
    return true;
}

QString PlikTekstury(const QString& folder, const QString& nazwa)
{
    // An empty folder would turn the name into a path relative to the current directory.
    if (!ZwyklaNazwaPliku(nazwa) || folder.isEmpty())
        return {};
    return folder + nazwa;
}

namespace {

void usunKopie(const QString& folder, const QString& nazwa)
{
    const QString plik = PlikTekstury(folder, nazwa);
    // A built-in name such as "Image28" passes the name test as well; without such a file nothing
    // is deleted.
    if (!plik.isEmpty() && QFileInfo(plik).isFile())
        QFile::remove(plik);
}

} // namespace

bool UsunZestaw(int id, const QString& folder)
{
    for (qsizetype i = 0; i < ListaZestawowParametrow.size(); ++i) {
        ZestawParametrow* z = ListaZestawowParametrow[i];
        if (!z || z->ID != id)
            continue;
        // Taken out before the delete, so the list does not keep a dangling pointer. The change is
        // in memory only; zestawy.xml is not written here.
        ListaZestawowParametrow.removeAt(i);
        if (z->Tekstura)
            usunKopie(folder, z->NazwaTekstury);
        delete z;
        return true;
    }
    return false;
}

bool ZapiszZestawyProgramuZKomunikatem(const QString& folder)
{
    const QString plik = folder + QStringLiteral("zestawy.xml");
    QString blad;
    if (ZapiszZestawyProgramu(plik, &blad))
        return true;
    orma::showError(QCoreApplication::translate("ZestawyOperacje", "Nie można zapisać pliku %1")
                        .arg(QDir::toNativeSeparators(plik)) +
                    (blad.isEmpty() ? QString() : QStringLiteral("\n\n") + blad));
    return false;
}

int ZestawPredefiniowany(const QString& nazwa, int rodzaj, const QString& folder)
{
    ZestawParametrow* z = ZnajdzZestawPoNazwie(nazwa);
    const bool nowy = !z;
    if (nowy) {
        z = new ZestawParametrow;
        z->ID = NastepneIdZestawu();
        z->Nazwa = nazwa;
    }
    if (rodzaj == 4) {
        for (TUstawieniaElementu& s : z->Ustawienia) {
            s.OpisKolor = -1;
            s.OpisKolorCien = -1;
            s.OpisKolorRamka = -1;
            s.OpisKolorRamkaBorder = -1;
        }
    }
    z->Tytul = 11;
    z->ShowNumeracja = 0;
    z->TypWZ = 0;
    z->TypWyrWsp = 0;
    z->TypWyrDzieci = 0;
    z->Tekstura = false;
    z->NazwaTekstury = rodzaj == 4 ? QStringLiteral("Image28") : QString();
    z->ZdjecieRamka = 2;
    z->ZdjecieObwodka = false;
    z->ResetLinieOpisu();
    if (rodzaj == 5) {
        const struct
        {
            const char* prefiks;
            int atrybut;
        } linie[] = {{"*", 7}, {"*", 12}, {"+", 10}, {"+", 14}};
        for (int i = 0; i < 4; ++i) {
            z->LinieOpisu[static_cast<size_t>(i)].prefix = QString::fromLatin1(linie[i].prefiks);
            z->LinieOpisu[static_cast<size_t>(i)].attribute1 = linie[i].atrybut;
        }
    }
    // The list takes ownership. When saving fails the result is -1, but the set stays in the list.
    if (nowy)
        ListaZestawowParametrow.append(z);
    const int id = z->ID;
    if (!ZapiszZestawyProgramuZKomunikatem(folder))
        return -1;
    return id;
}

int ZestawUproszczony(const QString& folderProgramu, const QString& folder)
{
    const QString nazwa = QStringLiteral("Widok uproszczony");
    if (ZestawParametrow* z = ZnajdzZestawPoNazwie(nazwa))
        return z->ID;
    const QString plik = folderProgramu + QStringLiteral("zestaw_predefiniowany.xml");
    // This list owns the sets it loads, so each exit from here on has to clear it.
    QList<ZestawParametrow*> tymczasowa;
    int ostatnie = 0;
    if (!QFileInfo(plik).isFile() || !WczytajZestawy(plik, tymczasowa, ostatnie, QStringLiteral("/nonexistent/"))) {
        ClearZestawyParametrow(tymczasowa);
        orma::showMessage(GetTekst(7) + QDir::toNativeSeparators(plik));
        return -1;
    }
    const ZestawParametrow* wzor = nullptr;
    for (const ZestawParametrow* z : tymczasowa) {
        if (z->Nazwa == nazwa) {
            wzor = z;
            break;
        }
    }
    if (!wzor) {
        ClearZestawyParametrow(tymczasowa);
        orma::showMessage(GetTekst(2) + QDir::toNativeSeparators(plik));
        return -1;
    }
    // Copied before the temporary list is cleared, since wzor points into it. The id from the file
    // could clash with one in use, so the copy gets a new one.
    auto* nowy = new ZestawParametrow(*wzor);
    nowy->ID = NastepneIdZestawu();
    ListaZestawowParametrow.append(nowy);
    ClearZestawyParametrow(tymczasowa);
    const int id = nowy->ID;
    ZapiszZestawyProgramuZKomunikatem(folder);
    return id;
}

// The set itself is not changed; the caller has to store the returned name.
QString ZapiszTeksture(const ZestawParametrow& zestaw, bool tekstura, const QString& wybrana, const QString& folder)
{
    const QString poprzednia = zestaw.NazwaTekstury;
    if (!tekstura) {
        usunKopie(folder, poprzednia);
        return {};
    }
    const QFileInfo wybranyPlik(wybrana);
    // The set's own copy chosen again (shown from the folder): it stays as
    // it is; deleting the previous copy first would delete the picture
    // that is to be copied.
    const QString poprzedniPlik = PlikTekstury(folder, poprzednia);
    if (!poprzedniPlik.isEmpty() && wybranyPlik.isFile() &&
        wybranyPlik.absoluteFilePath() == QFileInfo(poprzedniPlik).absoluteFilePath())
        return poprzednia;
    // The absolute path tells a picture file from a built-in name, which could otherwise match a
    // file in the current directory.
    if (!wybrana.isEmpty() && QDir::isAbsolutePath(wybrana) && wybranyPlik.isFile()) {
        // Set 7 with "Las.JPG" gets "7_las.jpg". The id keeps two sets with the same picture from
        // sharing one copy.
        const QString kopia = QStringLiteral("%1_%2").arg(zestaw.ID).arg(wybranyPlik.fileName().toLower());
        const QString cel = folder + kopia;
        if (QFileInfo(cel).absoluteFilePath() == wybranyPlik.absoluteFilePath())
            return kopia;
        usunKopie(folder, poprzednia);
        // QFile::copy does not overwrite, so a file of that name has to go first.
        usunKopie(folder, kopia);
        QFile::copy(wybrana, cel);
        return kopia;
    }
    if (wybrana != poprzednia)
        usunKopie(folder, poprzednia);
    return wybrana;
}
