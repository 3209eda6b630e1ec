#pragma once

#include <QStringList>

#include <functional>

#include "foundation/ui/ProgramWindow.h"

class QLabel;
class QPushButton;
class QToolButton;
class QTreeWidget;

// "Wybór z listy": the user ticks any number of entries of a list. Family
// mode (WybierzZListy) lists the family names of the open database and gives
// the ticked names as one text in Wynik; tree mode (AddItem) lists the saved
// tree views, whose ticked entries (caption and id) the caller reads itself.
class TFormSelectFamily : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormSelectFamily(QWidget* parent = nullptr);
    ~TFormSelectFamily() override;

    // Prepares family mode: one entry per string of list, in order, ticked
    // when selection (names with ";" between them) names it exactly. list
    // is not copied: it must outlive the window's display ("Edytuj listę
    // rodzin ..." shows it again after it was edited).
    void WybierzZListy(const QStringList* list, const QString& selection);
    // reset: prepares tree mode (caption and number are ignored); otherwise
    // appends one unticked entry with caption, number in the second column
    // and number as the entry's data.
    void AddItem(bool reset, const QString& caption, int number);

    QPushButton* ButtonZapisz = nullptr;
    QPushButton* Button1 = nullptr;
    QPushButton* Button2 = nullptr;
    QLabel* LabelRodziny = nullptr;
    QLabel* LabelDrzewa = nullptr;
    QToolButton* SpeedButton1 = nullptr;
    QToolButton* SpeedButton2 = nullptr;
    QTreeWidget* ListView1 = nullptr;

    // Captions of the ticked entries in list order, ";" between them.
    QString Wynik;
    const QStringList* ListaWyboru = nullptr;
    QString Zaznaczenie;

    // Opens the database-properties dialog on its family-list page. Set by a
    // higher layer at program start; without it "Edytuj listę rodzin ..."
    // only shows the list again. Program-wide on purpose: the dialog is made
    // on the spot wherever a list is asked for (the message layer's list
    // question, installed once for the run, and the family pickers of the
    // editors and the group photos), by code that is handed nothing of the
    // layer above that owns the properties dialog.
    static std::function<void(QWidget* parent)> editFamilyList;

    // The item-data role that holds an entry's number in tree mode.
    static constexpr int NumberRole = Qt::UserRole;

public Q_SLOTS:
    void ButtonZapiszClick();
    void SpeedButton1Click(QObject* Sender);
    void Button2Click();

protected:
    // The message script sees the list's label and its entries; an answer's
    // text names the entries to tick (";" between them), a confirming button
    // presses "Wybierz", any other "Zamknij".
    orma::MessageKind scriptKind() const override { return orma::MessageKind::ListPick; }
    QString scriptText() const override;
    QString scriptDetail() const override;
    void answerScript(const orma::MessageAnswer& answer) override;

private:
    void setReportStyle(bool report);
    QStringList tickedCaptions() const;
};

// The window created once at program start (null before).
extern TFormSelectFamily* FormSelectFamily;
