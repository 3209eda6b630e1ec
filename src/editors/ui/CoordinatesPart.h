#pragma once

#include <QObject>

#include <functional>

class QLineEdit;
class QMenu;
class QPushButton;
class QToolButton;
class QWidget;

// The coordinate pair of the place and grave-card editors, built once and
// bound to each form's own change handler: the two fields taking only
// "-.0123456789" from the keyboard, "Wklej z..." with its two paste commands
// and the map buttons.
class CoordinatesPart : public QObject
{
    Q_OBJECT

public:
    CoordinatesPart(QWidget* okno, std::function<void()> zmiana);

    // A map button ("Pokaż" and the like) opening the pair on the web map.
    QToolButton* PrzyciskMapy(QWidget* rodzic, const QString& podpis);

    void wklejWsp();     // pops the paste menu up under the button
    void Button2Click(); // degrees, minutes and seconds from the clipboard
    void Button3Click(); // a decimal pair from the clipboard
    void SpeedButton1Click();
    // A paste result written into the fields, its messages shown.
    void Wklej(const struct WklejenieWspolrzednych& wynik);

    QLineEdit* AdvEditFi = nullptr;
    QLineEdit* AdvEditLa = nullptr;
    QPushButton* ButtonWklej = nullptr;
    QMenu* PopupMenuWklejFunkcje = nullptr;

private:
    QWidget* m_okno;
    std::function<void()> m_zmiana;
};
