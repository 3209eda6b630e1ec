#pragma once

#include "foundation/ui/ProgramWindow.h"
#include <QHash>
#include <QPixmap>
#include <QSet>

#include <functional>
#include <vector>

#include "model/TUstawieniaElementu.h"
#include "treewindow/ui/TreeWindowServices.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QSpinBox;
class QTabWidget;
class QToolButton;
class QTreeWidget;
class ZestawParametrow;

// "Zestawy parametrów dla drzew": the named parameter sets of tree charts,
// edited on five tabs and saved under their name or a new one, renamed or
// deleted; every change is written to zestawy.xml at once. It also holds
// the built-in background textures (ZnajdzTeksture) and the box-title
// formats (PodajFormatTytulu).
class TFormZestawyParametrow : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormZestawyParametrow(QWidget* parent = nullptr);
    // The dialog with what it reaches outside itself (TreeWindowServices.h).
    explicit TFormZestawyParametrow(ParameterSetServices uslugi, QWidget* parent = nullptr);
    ~TFormZestawyParametrow() override;

    // Fills the list and selects the set of the id (the top row when none);
    // nothing for -100. The caller then shows the dialog modally.
    void OtworzZestaw(int id);
    // The built-in texture picture of that name (a child of the "Tło" tab), or null.
    QWidget* ZnajdzTeksture(const QString& nazwa) const;
    static QString PodajFormatTytulu(int indeks);
    // Attribute boxes: the field id of the chosen entry (-1 for none or the
    // first), and the choice of the entry carrying an id.
    static int PodajWartoscListy(const QComboBox* box);
    static void UstawWartoscListy(QComboBox* box, int id);
    void PokazZestaw(ZestawParametrow& zestaw);
    void PokazTeksture(const QString& nazwa, bool wlaczona);
    bool SaveToZestaw(ZestawParametrow* zestaw);
    void ZapiszUstawieniaElementu(TUstawieniaElementu& styl) const;

    // The commands of the buttons.
    void Zapisz();
    void ZapiszJako();
    void Usun();
    void ZmienNazwe();
    void Kopiuj();
    void Wklej();
    void WklejDoWszystkich();
    void WybierzTeksture(const QString& nazwa);
    void WybierzPlikTekstury(const QString& plik);
    void ZmienGrupe(int grupa);

    int IdWybranego() const;
    QString WybranaTekstura() const { return m_tekstura; }
    QWidget* Kontrolka(const QString& nazwa) const { return m_kontrolki.value(nazwa); }
    QTreeWidget* Lista() const { return m_lista; }
    QTabWidget* Strony() const { return m_strony; }
    const std::vector<TUstawieniaElementu>& KopiaRobocza() const { return m_robocze; }

    const ParameterSetServices& Uslugi() const { return m_uslugi; }

private:
    ParameterSetServices m_uslugi;
    struct PoleInt
    {
        const char* nazwa;
        int ZestawParametrow::*pole;
        int rodzaj; // 0 index, 1 colour, 2 number text, 3 spin position
    };
    struct PoleBool
    {
        const char* nazwa;
        bool ZestawParametrow::*pole;
    };
    QWidget* budujOgolne();
    QWidget* budujTlo();
    QWidget* budujKolorystyke();
    QWidget* budujZakres();
    QWidget* budujSchematy();
    QComboBox* combo(QWidget* rodzic, const QString& nazwa, const QStringList& pozycje);
    QCheckBox* check(QWidget* rodzic, const QString& nazwa, const QString& tekst);
    QToolButton* panel(QWidget* rodzic, const QString& nazwa);
    QSpinBox* spin(QWidget* rodzic, const QString& nazwa, int od, int doo);
    void ustawKolor(const QString& nazwa, int kolor);
    int kolor(const QString& nazwa) const;
    void pokazStyl(const TUstawieniaElementu& s);
    void widocznosc();
    void znacznikZgonu();
    void wypelnijListe(int idDoZaznaczenia);
    void wybranoWiersz();
    QString folder() const;

    QTabWidget* m_strony = nullptr;
    QTreeWidget* m_lista = nullptr;
    QLabel* m_obrazTekstury = nullptr;
    QHash<QString, QWidget*> m_kontrolki;
    QHash<QString, int> m_kolory;
    QHash<QString, QWidget*> m_tekstury;
    std::vector<PoleInt> m_int;
    std::vector<PoleBool> m_bool;
    std::vector<TUstawieniaElementu> m_robocze;
    TUstawieniaElementu m_schowek;
    bool m_schowekPelny = false;
    int m_grupa = -1;
    QString m_tekstura;
    QSet<QString> m_zgloszoneTekstury; // textures that could not be loaded, said once
    QStringList m_formatyTytulu;
};

// The dialog created once at program start (null before).
extern TFormZestawyParametrow* FormZestawyParametrow;
