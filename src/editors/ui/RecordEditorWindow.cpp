/*
 * Gives record editors their common window behaviour: the bottom bar, the modified marker, moving
 * between neighbours, the close question and the saving keys. The decisions lie in the skeleton
 * object that a derived editor returns from Szkielet(); this class feeds it the clicks and carries
 * out its answers through the virtual load and save methods. PasekPrzyciskow has to run before
 * OdswiezStrzalki, which uses the arrows unchecked. The free functions at the top convert field
 * texts between the controls and the records.
 */
#include "editors/ui/RecordEditorWindow.h"

#include "model/LineBreaks.h"

#include <QApplication>
#include <QComboBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>

void UstawMemo(QPlainTextEdit* memo, const QString& tekst)
{
    // Normalising to CR LF first lets one replacement serve both kinds of stored text: "a\r\nb"
    // and "a\nb" both reach the control as "a\nb".
    QString t = WithCrLfLineBreaks(tekst);
    memo->setPlainText(t.replace(QLatin1String("\r\n"), QLatin1String("\n")));
}

QString TekstMemo(const QPlainTextEdit* memo)
{
    // toPlainText separates lines with a bare LF, so this yields CR LF: "a\nb" becomes "a\r\nb".
    return memo->toPlainText().replace(QLatin1Char('\n'), QLatin1String("\r\n"));
}

QString TekstPola(const QWidget* pole)
{
    if (auto* c = qobject_cast<const QComboBox*>(pole))
        return c->currentText();
    if (auto* m = qobject_cast<const QPlainTextEdit*>(pole))
        return TekstMemo(m);
    if (auto* e = qobject_cast<const QLineEdit*>(pole))
        return e->text();
    // A null pointer or another kind of control gives an empty text, not an error.
    return QString();
}

void UstawTekstPola(QWidget* pole, const QString& tekst)
{
    if (auto* c = qobject_cast<QComboBox*>(pole))
        c->setEditText(tekst);
    else if (auto* m = qobject_cast<QPlainTextEdit*>(pole))
        UstawMemo(m, tekst);
    else if (auto* e = qobject_cast<QLineEdit*>(pole))
        e->setText(tekst);
}

RecordEditorDialog::RecordEditorDialog(QWidget* parent)
    : ProgramDialog(parent)
{
}

QHBoxLayout* RecordEditorDialog::PasekPrzyciskow()
{
    auto* pasek = new QHBoxLayout;
    SpeedButtonPrev = new QToolButton(this);
    SpeedButtonPrev->setObjectName(QStringLiteral("SpeedButtonPrev"));
    SpeedButtonPrev->setArrowType(Qt::UpArrow);
    SpeedButtonPrev->setToolTip(QStringLiteral("Ctrl+Up"));
    SpeedButtonNext = new QToolButton(this);
    SpeedButtonNext->setObjectName(QStringLiteral("SpeedButtonNext"));
    SpeedButtonNext->setArrowType(Qt::DownArrow);
    SpeedButtonNext->setToolTip(QStringLiteral("Ctrl+Down"));
    ButtonZapisz = new QPushButton(tr("Zapisz"), this);
    ButtonZapisz->setObjectName(QStringLiteral("ButtonZapisz"));
    ButtonZapisz->setDefault(true);
    ButtonZamknij = new QPushButton(tr("Zamknij"), this);
    ButtonZamknij->setObjectName(QStringLiteral("ButtonZamknij"));
    pasek->addWidget(SpeedButtonPrev);
    pasek->addWidget(SpeedButtonNext);
    pasek->addStretch(1);
    pasek->addWidget(ButtonZapisz);
    pasek->addWidget(ButtonZamknij);
    // Only the arrows and Zamknij are connected here; what a click on Zapisz does is left to the
    // derived editor.
    connect(SpeedButtonPrev, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(true); });
    connect(SpeedButtonNext, &QToolButton::clicked, this, [this] { SpeedButtonPrevClick(false); });
    connect(ButtonZamknij, &QPushButton::clicked, this, &RecordEditorDialog::reject);
    return pasek;
}

void RecordEditorDialog::UstawZmiane(bool zmiana)
{
    Szkielet().Zmieniono = zmiana;
    // The marker can be set before the bar exists, hence the check.
    if (ButtonZapisz)
        ButtonZapisz->setEnabled(zmiana);
}

void RecordEditorDialog::Zmiana()
{
    // Filling the controls from a record sends the same change signals as typing, so without this
    // flag a freshly loaded record would count as modified.
    if (!m_ladowanie)
        UstawZmiane(true);
}

void RecordEditorDialog::OdswiezStrzalki()
{
    SpeedButtonPrev->setEnabled(Szkielet().MaPoprzedni());
    SpeedButtonNext->setEnabled(Szkielet().MaNastepny());
}

void RecordEditorDialog::SpeedButtonPrevClick(bool wstecz)
{
    RecordEditorSkeleton& s = Szkielet();
    // Taken before CelPrzejscia, which is given the save to run. From position 4 this is 3
    // backwards and 5 forwards.
    const int indeks = s.Indeks + (wstecz ? -1 : 1);
    const int cel = s.CelPrzejscia(wstecz, [this] { ZapiszBezZamykania(); });
    if (cel == -1)
        return;
    // Must come before the load, while the record being left is still the current one.
    PrzyProbieZamkniecia();
    ZaladujSasiada(cel, indeks);
    s.PoPrzejsciu(cel);
}

void RecordEditorDialog::reject()
{
    // Cleared for each attempt, because the window is reused and its previous close left the flag
    // set.
    m_zamkniete = false;
    const bool zamknij = Szkielet().MoznaZamknac([this] { ZapiszBezZamykania(); });
    PrzyProbieZamkniecia();
    // When the save run by the question has already closed the window through done(), a second
    // close here would replace its result with a rejection.
    if (zamknij && !m_zamkniete)
        ProgramDialog::reject();
}

void RecordEditorDialog::done(int result)
{
    // QDialog's accept and reject both end in done(), so the flag catches a close by either way.
    m_zamkniete = true;
    ProgramDialog::done(result);
}

void RecordEditorDialog::ObslugaCtrlEnter(QPlainTextEdit* memo)
{
    memo->installEventFilter(this);
}

bool RecordEditorDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress && qobject_cast<QPlainTextEdit*>(watched)) {
        auto* k = static_cast<QKeyEvent*>(event);
        if ((k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) && (k->modifiers() & Qt::ControlModifier) &&
            ButtonZapisz && ButtonZapisz->isEnabled() && ButtonZapisz->isVisibleTo(this)) {
            ZapiszBezZamykania();
            // Consuming the key keeps it from the memo. While Zapisz is disabled or hidden the key
            // goes on as usual.
            return true;
        }
    }
    return ProgramDialog::eventFilter(watched, event);
}

void RecordEditorDialog::keyPressEvent(QKeyEvent* event)
{
    const bool ctrl = event->modifiers() & Qt::ControlModifier;
    if (ctrl && (event->key() == Qt::Key_Up || event->key() == Qt::Key_Down)) {
        QToolButton* b = event->key() == Qt::Key_Up ? SpeedButtonPrev : SpeedButtonNext;
        if (b && b->isEnabled() && b->isVisibleTo(this)) {
            b->click();
            return;
        }
    }
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && ButtonZapisz &&
        ButtonZapisz->isEnabled() && ButtonZapisz->isVisibleTo(this)) {
        // Enter saves from a line edit, a combo box or a direct child of a combo box. The early
        // return matters, because QDialog would otherwise go on to click the default button,
        // Zapisz.
        QWidget* f = focusWidget();
        if (qobject_cast<QLineEdit*>(f) || qobject_cast<QComboBox*>(f) ||
            (f && qobject_cast<QComboBox*>(f->parentWidget()))) {
            ZapiszBezZamykania();
            return;
        }
    }
    ProgramDialog::keyPressEvent(event);
}
