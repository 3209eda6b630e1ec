#pragma once

#include "foundation/ui/ProgramWindow.h"

#include <QList>
#include <QString>

#include <functional>

class QLabel;
class QLineEdit;
class QMenu;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

// What the marker editor reaches outside itself, handed in when it is made.
struct MarkerEditorServices
{
    // The person picker (the chosen ids, empty when cancelled); the
    // program's picker unless set.
    std::function<QList<int>(QWidget* parent)> wybierzOsobe;
};

// "Edycja znacznika": one group-photo marker's person, title, description
// and label-line direction. Works on values: the caller fills it, runs it
// modally and takes the values back when it returns OK. Made once.
class TFormEdycjaObiektu : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormEdycjaObiektu(QWidget* parent = nullptr, MarkerEditorServices uslugi = {});
    ~TFormEdycjaObiektu() override;
    static TFormEdycjaObiektu* instance();

    void Wypelnij(const QString& caption, const QString& tytul, const QString& opis, int idOsoby, int strona,
                  int kotwica);

    // The values after OK.
    QString Opis;
    QString Tytul;
    int IdOsoby = -1;
    int Strona = 1;
    int Kotwica = 2;
    bool Zmieniono() const { return m_zmieniono; }

    void Button2Click(); // "Zapisz"
    void Button3Click(); // "Wybierz ..."
    void Button4Click(); // "Usuń"
    void UstawKierunek(int strona, int kotwica);
    void PrzelaczWysokosc();

    QLineEdit* AdvEditOsoba = nullptr;
    QPushButton* Button3 = nullptr;
    QPushButton* Button4 = nullptr;
    QLineEdit* AdvEditKomentarz = nullptr;
    QPushButton* Button5 = nullptr;
    QMenu* PopupMenu1 = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QToolButton* SpeedButtonDown = nullptr;
    QToolButton* SpeedButtonUp = nullptr;
    QLabel* Label2 = nullptr;
    QPushButton* Button2 = nullptr;
    QPushButton* Button1 = nullptr;

public Q_SLOTS:
    void done(int result) override;

protected:
    void FormActivate() override;

private:
    MarkerEditorServices m_uslugi;
    void ustawZmieniono(bool on);
    void pokazOsobe();
    void zaznaczMenu();

    bool m_zmieniono = false;
    bool m_wysoki = false;
    bool m_wypelnianie = false;
};
