#pragma once

#include <functional>

#include <QList>
#include <QPointer>

#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

// What the relationship calculator reaches outside itself, handed in when it
// is made.
struct KinshipCalculatorServices
{
    // The person picker (one person), of the editors above the reports.
    // Unset: the choose buttons do nothing.
    std::function<QList<int>(QWidget* parent)> wybierzOsoby;
};

// "Kalkulator pokrewieństwa": a modeless window that says how two persons
// of the open database are related and composes the kinship report of
// their common ancestor. Made once for the run; callers set the first
// person with UstawOsoby and show it.
class TFormKalkulatorPokre : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormKalkulatorPokre(QWidget* parent = nullptr, KinshipCalculatorServices uslugi = {});
    ~TFormKalkulatorPokre() override;
    static TFormKalkulatorPokre* instance();

    void UstawOsoby(int id, bool clearBoth);
    void PierwszaOsoba();
    void BitBtn3Click();
    void BitBtnObliczClick(QPushButton* sender);
    void ButtonPokazRaportPelnyClick(QPushButton* sender);
    void BitBtn2Click();
    void DodajWynik(const QString& tekst);

    int IdOsoby1 = -1;
    int IdOsoby2 = -1;
    int IdPrzodka = -1;
    QString NazwaPrzodka;
    int PlecOsoby1 = 2;
    int PlecOsoby2 = 2;

    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QPushButton* BitBtn3 = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label3 = nullptr;
    QPushButton* BitBtn4 = nullptr;
    QPushButton* BitBtnOblicz = nullptr;
    QLabel* Label7 = nullptr;
    QPlainTextEdit* MemoOpisWynik = nullptr;
    QPushButton* ButtonPokazRaportPelny = nullptr;
    QPushButton* ButtonSkrocony = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // Shows the window without waiting. While a modal window (the person
    // editor) is open, the calculator is shown as that window's own, so it
    // comes in front and takes input; once the modal window closes it
    // belongs to the window it was made for again and stays open.
    void PokazBezCzekania();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool ustawOsobe(int id, bool pierwsza);
    void wyczyscWynik();
    void wrocDoDomu();

    QPointer<QWidget> m_dom;         // the window it was made for
    QPointer<QWidget> m_nadModalnym; // the modal window it is shown over
    KinshipCalculatorServices m_uslugi;
};

// Sets the first person (clearBoth as the person editor asks) and shows the
// calculator without waiting; the entry the other windows call.
void PokazKalkulator(int idOsoby, bool clearBoth = true);
