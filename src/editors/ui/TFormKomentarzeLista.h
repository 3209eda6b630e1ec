/*
 * Declares three reusable dialogs that work on copies or on state of their own and leave storing
 * the result to the caller. The load method comes first, then exec(), then the result is read
 * through the public fields or the const accessors; the next load replaces it.
 */
#pragma once

#include "editors/CommentsList.h"
#include "foundation/ui/ProgramWindow.h"

class QLineEdit;
class QListView;
class QPlainTextEdit;
class QPushButton;
class QStringListModel;
class QToolButton;
class QWidget;

// "Komentarz": one comment's name and text.
class TFormComments : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormComments(QWidget* parent = nullptr);
    static TFormComments* instance();

    // Call before each exec(): it replaces the previous comment and clears the change flag.
    void UstawKomentarz(const QString& nazwa, const QString& tekst);
    void ButtonZapiszClick();
    QString Nazwa;
    QString Tekst;

    QLineEdit* AdvEditKomentarz = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QPushButton* ButtonZapisz = nullptr;
    QPushButton* ButtonZamknij = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    // True once the user has edited a field since the last load; decides whether closing asks
    // about saving.
    bool m_zmieniono = false;
    // Set while the code itself fills the fields, so their change signals are ignored.
    bool m_ladowanie = false;
};

// "Lista komentarzy": one owner's comments over a copy of them.
class TFormKomentarzeLista : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormKomentarzeLista(QWidget* parent = nullptr);
    static TFormKomentarzeLista* instance();

    void PokazKomentarze(const KVCommentList& lista, bool otwarcie, const QString& tytul, int wiersz);
    // The reference points into the dialog's own list, which the next opening replaces; copy it if
    // it must last longer.
    const KVCommentList& Lista() const { return m_lista.Lista; }
    bool Zmieniono() const { return m_lista.Zmieniono; }

    void ListBoxCommentsClick();
    void BitBtnEdytujClick();
    void BitBtnNowyClick();
    void BitBtnUsunClick();
    void PrzesunClick(bool wGore);
    void Drukuj();
    int Wybrany() const;
    // An out-of-range row changes no selection but still refreshes the arrows.
    void Wybierz(int wiersz);

    QListView* ListBoxComments = nullptr;
    QStringListModel* Model = nullptr;
    QPlainTextEdit* MemoOpis = nullptr;
    QWidget* Panel2 = nullptr;
    QToolButton* SpeedButtonGora = nullptr;
    QToolButton* SpeedButtonDol = nullptr;
    QPushButton* BitBtnNowy = nullptr;
    QPushButton* BitBtnEdytuj = nullptr;
    QPushButton* BitBtnUsun = nullptr;
    QPushButton* BitBtnDrukuj = nullptr;
    QPushButton* BitBtnZamknij = nullptr;

private:
    CommentsList m_lista;
};

// "Dane tekstowe": a long plain text of a record.
class TFormPoleTekstowe : public ProgramDialog
{
    Q_OBJECT

public:
    explicit TFormPoleTekstowe(QWidget* parent = nullptr);
    static TFormPoleTekstowe* instance();

    void EdytujTekst(const QString& tekst, const QString& tytul);
    bool Zastosowano() const { return m_tekst.Zastosowano; }
    // Meaningful after Zastosowano() returns true.
    const QString& Wynik() const { return m_tekst.Wynik; }
    void BitBtn1Click();
    void FormActivate() override;

    QLineEdit* AdvEditTytul = nullptr;
    QPlainTextEdit* Memo1 = nullptr;
    QPushButton* BitBtn1 = nullptr;
    QPushButton* BitBtn2 = nullptr;

public Q_SLOTS:
    void reject() override;

private:
    PlainTextEditor m_tekst;
    bool m_ladowanie = false;
};
