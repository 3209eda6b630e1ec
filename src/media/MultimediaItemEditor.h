#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "datafile/EditorLookups.h"

class KVBaza;
class TZdjecie;

namespace orma::media {

// The categories offered for multimedia items and group photos (the one
// list of the data services, which the main window's menus share).
using ::ListaKategorii;

// The item editor (TFormMultimediaEdycja) without the window: it loads one
// item of the database into its fields, keeps the changed mark, brings in a
// newly chosen file, saves into the record itself, and walks to the
// previous or next item visible in the main window's multimedia list.
class MultimediaItemEditor
{
public:
    // The editable fields as the window shows them (the description with
    // "\n" between its lines).
    struct Pola
    {
        QString nazwa;
        QString data;
        QString opis;
        QString kategoria;
        QString plik; // the file field (unresolved), every type but 4
        QString url;  // the address field, type 4
        bool domyslne = false;
        bool prywatne = false;
    };

    enum class Wynik { Zapisano, BlednaData, BezZmian };

    explicit MultimediaItemEditor(KVBaza* baza = nullptr);
    KVBaza& Baza() const;

    // Loads the item; with reset the callback and the saved mark are cleared.
    void ShowZdjecie(TZdjecie* zdjecie, bool domyslne, bool pozwolDomyslne, int pozycja, bool pokazSasiadow,
                     bool reset);

    Pola pola;

    // ---- what the window shows -------------------------------------------------------
    TZdjecie* Zdjecie() const { return m_zdjecie; }
    int WczytanyTyp() const { return m_typ; }
    bool PodgladWidoczny() const { return m_typ == 1; }
    bool UrlWidoczny() const { return m_typ == 4; }
    bool DomyslneWidoczne() const { return m_pozwolDomyslne && m_typ == 1; }
    bool SasiedziWidoczni() const { return m_pokazSasiadow; }
    bool PoprzedniWlaczony() const { return m_poprzedni != -1; }
    bool NastepnyWlaczony() const { return m_nastepny != -1; }
    bool Zmieniono() const { return m_zmieniono; }
    // The file field in red: its resolved path is set and names no file.
    bool PlikCzerwony() const;
    // The picture the preview draws (the resolved file, or the address).
    QString PlikPodgladu() const;

    // ---- results after the modal run ----------------------------------------------------
    bool UstawDomyslne = false;
    bool Zapisano = false;
    // Told (list number 1, the item's id) after a walk; while it is set,
    // "Zapisz" leaves the window open.
    std::function<void(int lista, int id)> OnZmianaPozycji;

    // ---- changes -----------------------------------------------------------------------
    // A typed change of a field or a click on a tick.
    void Zmiana() { m_zmieniono = true; }
    // A file chosen in the file field's dialog: brought into the multimedia
    // folder as the settings say; the field then holds the path to store
    // (empty when it could not be brought in, the reason shown).
    void WybranoPlik(const QString& plik);
    // "Zapisz": the fields into the record. BlednaData: text 1 was shown and
    // nothing stored.
    Wynik Zapisz();
    // Whether "Zapisz" closes the window after saving.
    bool ZapisZamyka() const { return !OnZmianaPozycji; }

    // Previous (false) or next (true): asks about unsaved changes first; true
    // when the window now shows the neighbour.
    bool Przejdz(bool nastepny);
    // Closing the window: asks about unsaved changes; false keeps it open.
    bool MoznaZamknac();
    // "Powiększ / Pokaż": the path to show (a file or an address); empty
    // when nothing is to be shown (text 9 shown for a missing file).
    QString DoPokazania() const;

private:
    bool ZapytajOZapis();

    KVBaza* m_baza = nullptr;
    TZdjecie* m_zdjecie = nullptr;
    int m_typ = 1;
    bool m_pozwolDomyslne = false;
    bool m_pokazSasiadow = false;
    int m_pozycja = -1;
    int m_poprzedni = -1;
    int m_nastepny = -1;
    bool m_zmieniono = false;
};

} // namespace orma::media
