#pragma once

#include <QFrame>
#include <QList>

#include <array>
#include <functional>
#include <memory>

#include "editors/FamilyForm.h"
#include "foundation/ui/ProgramWindow.h"

class QCheckBox;
class QHBoxLayout;
class QLabel;
class QMenu;
class QPushButton;
class QScrollArea;
class QTimer;
class QToolButton;
class QVBoxLayout;
class TZdjecie;

// A box painted with the vertical gradient of its person's sex; its tag is
// the person's id (-1 empty).
class FamilyGradientBox : public QFrame
{
    Q_OBJECT
public:
    explicit FamilyGradientBox(QWidget* parent = nullptr);
    void UstawKolory(const QPair<QColor, QColor>& kolory);
    QPair<QColor, QColor> Kolory() const { return m_kolory; }
    int tag = -1;

Q_SIGNALS:
    void klikniety(FamilyGradientBox* box);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    QPair<QColor, QColor> m_kolory;
};

// What the family form reaches outside itself.
struct FamilyFormServices
{
    // The picture viewer; false when it cannot show the picture, which then
    // goes to the system by the open rule.
    std::function<bool(const TZdjecie& zdjecie)> przegladarkaZdjec;
    // The report hub's family-form printout: the parameters prepared here
    // are handed over; caption and report title as shown there.
    std::function<void(bool ukladDziecka, int idOsoby, int idZwiazku, bool pokazId, bool rodowe, const QString& podpis)>
        drukujFormularz;
    // The hub's family-form printout settings, without printing.
    std::function<void(QWidget* parent)> ustawieniaWydruku;
};

// "Formularz rodzinny": a couple with its parents, grandparents and
// children. Made once; callers fill it (FillFormularz) and show it modally.
class TFormFormularzDanych : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormFormularzDanych(QWidget* parent = nullptr, FamilyFormServices uslugi = {});
    ~TFormFormularzDanych() override;
    static TFormFormularzDanych* instance();

    bool FillFormularz(bool first, int personId, int unionId, bool noHistory);
    void Odswiez(bool noHistory);
    void ClearHistoria() { m_form.ClearHistoria(); }
    FamilyForm& Logika() { return m_form; }
    int OsobaGlownaId() const { return m_form.OsobaGlownaId; }

    // Controls reached by the tests.
    QToolButton* SpeedButtonWstecz = nullptr;
    QToolButton* SpeedButtonDalej = nullptr;
    QToolButton* ButtonHistoria = nullptr;
    QToolButton* ButtonMenuGlowne = nullptr;
    QToolButton* ButtonWydruk = nullptr;
    QCheckBox* CheckBoxAnimacja = nullptr;
    QCheckBox* CheckBoxStart = nullptr;
    QCheckBox* CheckBoxPokazRodowe = nullptr;
    QCheckBox* CheckBoxPokazID = nullptr;
    QCheckBox* CheckBoxAwatary = nullptr;
    std::array<FamilyGradientBox*, 12> PolaPar{}; // man/woman of R, T, D1..D4
    std::array<QLabel*, 12> EtykietyPar{};
    std::array<QLabel*, 6> EtykietyZwiazkowPar{};
    std::array<QToolButton*, 6> PrzyciskiWstaw{};
    std::array<QToolButton*, 12> PrzyciskiOsob{};
    std::array<QToolButton*, 8> Strzalki{};
    FamilyGradientBox* PoleMeza = nullptr;
    FamilyGradientBox* PoleZony = nullptr;
    QLabel* HTMLabelMaz = nullptr;
    QLabel* HTMLabelZona = nullptr;
    QLabel* SzczegolyMeza = nullptr;
    QLabel* SzczegolyZony = nullptr;
    QLabel* HTMLabelOpisZwiazku = nullptr;
    QLabel* LabelIdZwiazku = nullptr;
    QPushButton* ButtonEdytujZwiazek = nullptr;
    QPushButton* ButtonUsunZwiazek = nullptr;
    QPushButton* DodajMeza = nullptr;
    QPushButton* WybierzMeza = nullptr;
    QPushButton* UsunMeza = nullptr;
    QPushButton* ZwiazkiMeza = nullptr;
    QPushButton* RodzenstwoMeza = nullptr;
    QPushButton* DodajZone = nullptr;
    QPushButton* WybierzZone = nullptr;
    QPushButton* UsunZone = nullptr;
    QPushButton* ZwiazkiZony = nullptr;
    QPushButton* RodzenstwoZony = nullptr;
    QLabel* NaglowekDzieci = nullptr;
    QPushButton* DodajSyna = nullptr;
    QPushButton* DodajCorke = nullptr;
    QPushButton* WybierzDzieci = nullptr;
    QToolButton* Sortuj = nullptr;
    QWidget* PasekDzieci = nullptr;
    QList<FamilyGradientBox*> DzieciPola;
    FamilyGradientBox* Shader21 = nullptr;
    QTimer* Timer1 = nullptr;
    QMenu* MenuGlowne = nullptr;
    QMenu* MenuHistoria = nullptr;
    QMenu* MenuWydruk = nullptr;
    QAction* UkladMaz = nullptr;
    QAction* UkladZona = nullptr;
    QAction* UkladZwiazek = nullptr;

    // Starts the animated move to the person of a box.
    void SelectElement(QWidget* box);
    void PokazPrzodka(int kod);
    // The link of a label.
    void HTMLabelAnchorClick(const QString& cel);
    // Key handling of the form (Backspace, Page Up, Page Down); true when consumed.
    bool FormShortCut(int klawisz);
    void DrukujPDF1Click();
    void WydrukPDF(int tag);
    void PaintBoxZwDblClick(int idZdjecia);
    // One tick of the animation timer (tests step it themselves).
    void Timer1Timer();

    void FormActivate() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* obiekt, QEvent* event) override;

private:
    void Pokaz();
    void PokazPrzodkow(bool przegladarka);
    void PokazPare(bool przegladarka);
    void DodajPanelDziecka(const PanelDziecka& d, bool przegladarka);
    // The constructor's parts.
    QHBoxLayout* BudujPasek();
    QWidget* BudujMalzonka(FamilyGradientBox*& pole, QLabel*& nazwa, QLabel*& szczegoly, QPushButton*& dodaj,
                           QPushButton*& wybierz, QPushButton*& usun, QPushButton*& zwiazki, QPushButton*& rodzenstwo,
                           const QString& tekstWybierz, int tagBazowy, bool maz);
    QFrame* BudujZwiazek();
    void PolaczMenuPary();
    void BudujDzieci(QVBoxLayout* glowny);
    void BudujMenu();
    void UlozDzieci();
    void ZbudujMenuGlowne();
    void CheckBoxAnimacjaClick();
    void CheckBoxPokazRodoweClick();
    QWidget* ZbudujPare(int i, bool zdjecia);
    std::array<double, 4> Prostokat(QWidget* w) const;

    FamilyForm m_form;
    bool m_ustawianieOpcji = false;
    int m_szerokoscDziecka = 140;
    FamilyFormServices m_uslugi;
};
