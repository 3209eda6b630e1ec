#pragma once

#include <QDate>

#include <optional>

#include "foundation/ui/ProgramWindow.h"

class QCalendarWidget;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;

// "Kalkulator dat": calendar arithmetic on ordinary dates, shown beside the
// other windows without blocking them: the difference between two dates in
// years, months and days, and the date a difference after a start date or
// before an end date. It does not touch the family data.
//
// The date boxes hold dates as dd-mm-yyyy. Results are kept to the years
// 1 to 9999, the dates the boxes and the calendars can hold. It opens
// centred over the window it was called from and closes on Escape.
class TFormKalendarz : public ProgramWidget
{
    Q_OBJECT

public:
    explicit TFormKalendarz(QWidget* parent = nullptr);
    ~TFormKalendarz() override;

    QLabel* Label1 = nullptr;
    QLineEdit* EditStart = nullptr;
    QCalendarWidget* MonthCalendarStart = nullptr;
    QLabel* Label2 = nullptr;
    QLineEdit* EditEnd = nullptr;
    QCalendarWidget* MonthCalendarEnd = nullptr;
    QPushButton* SpeedButton1 = nullptr;
    QPushButton* SpeedButton2 = nullptr;
    QPushButton* SpeedButton3 = nullptr;
    QGroupBox* GroupBox1 = nullptr;
    QLabel* Lata = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label5 = nullptr;
    QLineEdit* EditLata = nullptr;
    QLineEdit* EditMiesiace = nullptr;
    QLineEdit* EditDnie = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* LabelMonths = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* LabelDays = nullptr;
    QLabel* Label7 = nullptr;
    QPushButton* BitBtn2 = nullptr;

    // The text of a date box: dd-mm-yyyy.
    static QString DateBoxText(QDate date);
    // A date box read as a day-month-year date with "-" (single digits, a
    // two-digit year and a missing year read leniently); nullopt when the
    // text is no date.
    static std::optional<QDate> ReadDateBox(const QString& text);

public Q_SLOTS:
    void MonthCalendarStartClick();
    void MonthCalendarEndClick();
    void WyliczDateKonca();
    void ObliczDatePoczatku();
    void SpeedButton3Click();
    void BitBtn2Click();

private:
    std::optional<QDate> readDate(QLineEdit* edit, int errorText);
    // The three difference boxes; false after the message of the first
    // box that is not a whole number.
    bool readDifference(qint64& years, qint64& months, qint64& days);
    void showDate(QLineEdit* edit, QCalendarWidget* calendar, QDate date);
    // The start date moved forwards by the difference into the end box, or
    // the end date moved backwards into the start box.
    void shiftByDifference(bool forwards);
};

// The window shown by F7 (null before it is first created).
extern TFormKalendarz* FormKalendarz;
