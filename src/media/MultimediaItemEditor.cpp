#include "media/MultimediaItemEditor.h"

#include "datafile/EditorLookups.h"
#include "datafile/MediaFiles.h"
#include "foundation/FileHash.h"
#include "foundation/GenTeksty.h"
#include "foundation/KVData.h"
#include "foundation/MediaPaths.h"
#include "foundation/Messages.h"
#include "foundation/MiniaturyUnit.h"
#include "foundation/PictureHelpers.h"
#include "foundation/ProgramState.h"
#include "foundation/TextHelpers.h"
#include "foundation/UstawieniaGlobalne.h"
#include "model/KVBaza.h"
#include "model/TextOrder.h"

namespace orma::media {

MultimediaItemEditor::MultimediaItemEditor(KVBaza* baza)
    : m_baza(baza)
{
}

KVBaza& MultimediaItemEditor::Baza() const
{
    return m_baza ? *m_baza : *gBaza;
}

void MultimediaItemEditor::ShowZdjecie(TZdjecie* zdjecie, bool domyslne, bool pozwolDomyslne, int pozycja,
                                       bool pokazSasiadow, bool reset)
{
    m_zdjecie = zdjecie;
    m_pokazSasiadow = pokazSasiadow;
    if (reset) {
        OnZmianaPozycji = nullptr;
        Zapisano = false;
    }
    UstawDomyslne = domyslne;
    m_pozwolDomyslne = pozwolDomyslne;
    pola = {};
    if (zdjecie) {
        pola.nazwa = zdjecie->Nazwa;
        pola.data = zdjecie->Data.ToDisplayText();
        pola.kategoria = zdjecie->Kategoria;
        pola.prywatne = zdjecie->Prywatne != 10;
        // The window shows its lines apart whether they came with CR LF or LF.
        pola.opis = QString(zdjecie->Opis).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
        pola.plik = zdjecie->GetFilePath(true);
        pola.url = pola.plik;
        m_typ = zdjecie->Typ;
    }
    pola.domyslne = domyslne;
    m_pozycja = pozycja;
    m_poprzedni = m_nastepny = -1;
    if (pozycja != -1) {
        const KVBaza& b = Baza();
        const int widoczne = b.GetZdjecieCount(true);
        if (pozycja + 1 < widoczne)
            if (const TZdjecie* n = b.GetZdjecieItem(pozycja + 1, true))
                m_nastepny = n->ID;
        if (pozycja - 1 >= 0 && pozycja - 1 < widoczne)
            if (const TZdjecie* p = b.GetZdjecieItem(pozycja - 1, true))
                m_poprzedni = p->ID;
    }
    m_zmieniono = false;
}

bool MultimediaItemEditor::PlikCzerwony() const
{
    if (m_typ == 4)
        return false;
    const QString sciezka = ResolveMediaPath(pola.plik);
    return !sciezka.isEmpty() && !FileExistsEx(sciezka);
}

QString MultimediaItemEditor::PlikPodgladu() const
{
    return m_typ == 4 ? pola.url : ResolveMediaPath(pola.plik);
}

void MultimediaItemEditor::WybranoPlik(const QString& plik)
{
    if (WersjaPrzegladarki())
        return;
    if (plik != pola.plik)
        pola.plik = AddPlikMultimedialny(plik, false, m_typ == 1 ? MediaKind::Zdjecie : MediaKind::Inne, -1, QString(),
                                         QString(), true);
    m_zmieniono = true;
}

MultimediaItemEditor::Wynik MultimediaItemEditor::Zapisz()
{
    if (!m_zdjecie || WersjaPrzegladarki())
        return Wynik::BezZmian;
    const QString plik = m_typ == 4 ? pola.url : pola.plik;
    if (!IsValidDateText(pola.data)) {
        orma::showMessage(GetTekst(1));
        return Wynik::BlednaData;
    }
    TZdjecie& z = *m_zdjecie;
    z.Data.Parse(pola.data);
    z.SetNazwa(pola.nazwa);
    z.Opis = QString(pola.opis)
                 .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                 .replace(QLatin1Char('\n'), QStringLiteral("\r\n"));
    z.Prywatne = pola.prywatne ? 0 : 10;
    UstawDomyslne = pola.domyslne;
    // A picture kept in memory for drawing belongs to the old file.
    if (!plik.isEmpty() && plik != z.GetFilePath(true))
        MiniaturyUnit::Instance().Clear(z.ID);
    z.SetPlik(plik);
    // An address or a file that cannot be read keeps the hash it had.
    const QString hash = HashPliku(z.GetFilePath(false));
    if (!hash.isEmpty())
        z.Hash = hash;
    z.Kategoria = pola.kategoria;
    Zapisano = true;
    Baza().MarkModified();
    m_zmieniono = false;
    return Wynik::Zapisano;
}

bool MultimediaItemEditor::ZapytajOZapis()
{
    if (!m_zmieniono || WersjaPrzegladarki())
        return true;
    switch (orma::askYesNoCancel(GetTekst(47), GetTekst(49))) {
    case orma::Button::Yes:
        Zapisz();
        return !m_zmieniono;
    case orma::Button::No:
        return true;
    default:
        return false;
    }
}

bool MultimediaItemEditor::Przejdz(bool nastepny)
{
    const int id = nastepny ? m_nastepny : m_poprzedni;
    if (id == -1 || !ZapytajOZapis())
        return false;
    TZdjecie* z = Baza().FindZdjecie(id);
    if (!z)
        return false;
    ShowZdjecie(z, UstawDomyslne, false, m_pozycja + (nastepny ? 1 : -1), m_pokazSasiadow, false);
    if (OnZmianaPozycji)
        OnZmianaPozycji(1, id);
    return true;
}

bool MultimediaItemEditor::MoznaZamknac()
{
    if (WersjaPrzegladarki()) {
        m_zmieniono = false;
        return true;
    }
    return ZapytajOZapis();
}

QString MultimediaItemEditor::DoPokazania() const
{
    const QString sciezka = PlikPodgladu();
    if (sciezka.isEmpty())
        return QString();
    if (!CzyAdresUrl(sciezka) && !FileExistsEx(sciezka)) {
        orma::showMessage(GetTekst(9) + sciezka + QLatin1Char(']'));
        return QString();
    }
    return sciezka;
}

} // namespace orma::media
