#pragma once

#include <QAbstractTableModel>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

#include <functional>

#include "publisher/GrupyDrzew.h"
#include "publisher/ProtokolPortalu.h"

class KVBaza;
struct OpcjePublikacji;
struct PrzekazaniePublikacji;

// The publication file list: every file that makes up a publication, with
// its state and size, the totals, the preparation of a file before it goes
// (a monograph turned into the portal's HTML text, a picture scaled down)
// and the two send commands over a portal session. The window shows this
// model and maps its buttons here; tests and benchmarks call it directly.

// One file of the publication.
struct WierszPublikacji
{
    QString stan;  // a state of StanPliku, empty when not yet checked
    QString nazwa; // "Nazwa pliku": a fixed description or the local path
    QString plik;  // the local file
    double rozmiarKB = 0;
    QString nazwaZdalna; // the name that identifies the file on the portal
    QString kod;         // "1" fixed, "0"/"" a picture, "2" a monograph, "5" as it is
    bool staly = false;  // "Dane programu" and "Drzewa"
    // Its upload was cut off by the connection ("błąd"): it may have
    // arrived, so it is not sent again unasked, but the next send command
    // sends it.
    bool przerwany = false;
};

// What the main window hands over after "Dalej  >>" prepared the publication.
struct ParametryListy
{
    KVBaza* baza = nullptr; // the database as the privacy filter left it
    GrupyDrzew grupy;
    QString folderRoboczy;    // the work folder
    QString folderMonografii; // "<data file>_monografie/"
    bool skalujZdjecia = false;
    int szerokoscZdjec = 0;
    // The tree views whose PDF the preparation wrote ("drzewo_<id>.pdf").
    QList<int> pdfyDrzew;
    QString plikIni;         // Ormaweb.ini
    OknoLogowania logowanie; // the login dialog
};

// The list's inputs after "Dalej  >>": the database the preparation cut
// down, the groups, the work folder of the options and what the preparation
// handed over (the folders, the scaling, the PDFs it wrote).
ParametryListy ParametryZPrzygotowania(KVBaza& baza, const GrupyDrzew& grupy, const OpcjePublikacji& opcje,
                                       const PrzekazaniePublikacji& przygotowanie, const QString& plikIni,
                                       OknoLogowania logowanie);

// A web address among the scans: at least 5 characters, beginning with
// "HTTP" or "FTP" in any case.
bool CzyAdresSieciowy(const QString& sciezka);

// The scaling of a picture before it goes. False (send the file as it is)
// for the text and document extensions, a picture that cannot be read, one
// not wider than the width asked for, and a format that cannot be written;
// otherwise the picture scaled to szerokosc keeps its own format in `cel`.
bool PrzeskalujZdjecie(const QString& zrodlo, const QString& cel, bool skaluj, int szerokosc);

// The monograph as the portal's HTML text (only reading the document); its
// pictures "<kod>_<n>.jpg" beside the text go into *obrazy.
bool EksportujStroneRVF(const QString& rvf, const QString& tekst, const QString& kod, QStringList* obrazy,
                        QString* blad = nullptr);

// The trees page: per group a table of its trees with a PDF link and a
// monograph opener, the monograph dialogs and their script. Record texts
// are escaped. A view the database lacks is named ("Brak Drzewa o ID: "),
// a tree whose PDF is missing is left out and named once for all.
struct StronaDrzew
{
    QString tekst;
    // The trees of the page in text order of their ids, each once, with
    // whether its PDF exists.
    QList<QPair<int, bool>> pdfy;
};
StronaDrzew UtworzStroneDrzew(const KVBaza& baza, const GrupyDrzew& grupy, const QString& folderMonografii,
                              const std::function<bool(int idWidoku)>& jestPdf);

class ListaPublikacji : public QAbstractTableModel
{
    Q_OBJECT
public:
    enum Kolumna { KolumnaLp, KolumnaStatus, KolumnaNazwa, KolumnaRozmiar, LiczbaKolumn };

    explicit ListaPublikacji(QObject* parent = nullptr);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

    // Rebuilds the rows from the database, the folders and the groups, and
    // writes the trees page "dane_widoki.txt" (UTF-8 with its mark).
    void Zbuduj(const ParametryListy& parametry);

    const QList<WierszPublikacji>& Wiersze() const { return m_wiersze; }
    double RozmiarKB() const { return m_rozmiarKB; }
    double RozmiarMB() const { return m_rozmiarKB / 1024.0; }
    QString RozmiarMBTekst() const;
    // The size as the list shows it: two decimals, digits grouped.
    static QString RozmiarTekst(double kb);

    // The file that goes for a row, prepared in the work folder's "temp"
    // (through a staging folder beside it: a failure leaves what was there),
    // and the further files it brought (a monograph's pictures). False with
    // *blad when the preparation could not be written.
    bool PrzygotujPlik(int wiersz, QString* plik, QStringList* dodatkowe, QString* blad);

    // "Logowanie ..." over the session, with Stop usable while it runs.
    bool Zaloguj(SesjaPortalu& sesja);
    // "Wszystko" and "Wybrany plik" over the session.
    void Wszystko(SesjaPortalu& sesja);
    void WybranyPlik(SesjaPortalu& sesja, int wiersz);
    // "Stop": the transfer under way is aborted, the run ends.
    void Stop() { m_stop = true; }
    bool Zatrzymano() const { return m_stop; }
    // The Stop button is usable: a login or a send command is under way.
    bool StopAktywny() const { return m_zajety; }

Q_SIGNALS:
    // The row being sent (to be scrolled into view), -1 for none.
    void wierszBiezacy(int wiersz);
    // The bar of the body being sent.
    void postep(qint64 wyslano, qint64 calosc);
    // A login or a send command begins (true) or ends (false).
    void zajety(bool trwa);

private:
    void ustawStan(int wiersz, const QString& stan);
    // The checks before a send command: no transfer under way, logged in
    // (else the login runs and the command ends), the size limit kept.
    bool moznaWysylac(SesjaPortalu& sesja);
    // PrzygotujPlik, a failure marking the row and shown.
    bool przygotuj(int wiersz, QString* plik, QStringList* dodatkowe);
    // The session's stop and progress tied to the list for a command's life.
    // zajety() tells the whole of a send command (its messages between files
    // come while it still runs), and of a login only its request.
    class PodpietaSesja
    {
    public:
        PodpietaSesja(ListaPublikacji& lista, SesjaPortalu& sesja, bool calaKomenda = true);
        ~PodpietaSesja();
        PodpietaSesja(const PodpietaSesja&) = delete;
        PodpietaSesja& operator=(const PodpietaSesja&) = delete;

    private:
        ListaPublikacji& m_lista;
        bool m_zewnetrzna;
        SesjaPortalu& m_sesja;
        std::function<bool()> m_przerwij;
        std::function<void(qint64, qint64)> m_postep;
        std::function<void(bool)> m_wToku;
    };
    void ustawZajety(bool trwa);
    // Sends the row's file and its further files; false when a request failed.
    bool wyslijWiersz(SesjaPortalu& sesja, int wiersz, const QString& plik, const QStringList& dodatkowe);
    // A row whose upload failed: back to `przed` after a stop, otherwise
    // "błąd" and marked to be sent by the next command (false then).
    bool przerwijWiersz(int wiersz, const QString& przed);
    void dodaj(WierszPublikacji w);

    ParametryListy m_parametry;
    QList<WierszPublikacji> m_wiersze;
    double m_rozmiarKB = 0;
    bool m_stop = false;
    bool m_zajety = false;
};
