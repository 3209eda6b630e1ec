#include "foundation/ui/ProgramWindow.h"

#include <QMetaObject>

#include "foundation/ui/MessageWindows.h"

namespace {

ProgramWindow::DateCalculator& dateCalculator()
{
    static ProgramWindow::DateCalculator show;
    return show;
}

} // namespace

// ---- the shared part ------------------------------------------------------------

ProgramWindow::ProgramWindow(QWidget& self, bool closesOnEscape)
    : m_self(self),
      m_closesOnEscape(closesOnEscape)
{
}

QString ProgramWindow::windowName(const char* className)
{
    QString name = QString::fromLatin1(className);
    const qsizetype scope = name.lastIndexOf(QLatin1String("::"));
    if (scope >= 0)
        name = name.mid(scope + 2);
    if (name.size() > 1 && name[0] == QLatin1Char('T') && name[1].isUpper())
        name.remove(0, 1);
    return name;
}

void ProgramWindow::setDateCalculator(DateCalculator show)
{
    dateCalculator() = std::move(show);
}

FormPosition::PositionRule ProgramWindow::positionRule() const
{
    return FormPosition::GetPositionRule(&m_self);
}

void ProgramWindow::setPositionRule(PositionRule rule)
{
    FormPosition::SetPositionRule(&m_self, rule);
}

QWidget* ProgramWindow::caller() const
{
    if (m_caller)
        return m_caller;
    return m_self.parentWidget() ? m_self.parentWidget()->window() : nullptr;
}

bool ProgramWindow::savePosition()
{
    return gPolozenieOkien.Save(&m_self);
}

bool ProgramWindow::restorePosition()
{
    return gPolozenieOkien.Restore(&m_self);
}

void ProgramWindow::beforeEvent()
{
    // The class a window really is becomes known only once its own
    // constructor runs, which makes children and so sends the window events;
    // until then, and for a window named by hand, the name stays.
    const QMetaObject* meta = m_self.metaObject();
    if (meta == m_namedAfter || (m_namedAfter && !meta->inherits(m_namedAfter)))
        return;
    const QString current = m_self.objectName();
    if (current.isEmpty() || current == m_givenName) {
        m_givenName = windowName(meta->className());
        m_self.setObjectName(m_givenName);
    }
    m_namedAfter = meta;
}

bool ProgramWindow::watches(const QEvent* event)
{
    // Only these: after any other event the window may be gone (a deferred
    // delete).
    const QEvent::Type type = event->type();
    return type == QEvent::Show || type == QEvent::Hide || type == QEvent::ActivationChange;
}

void ProgramWindow::afterEvent(QEvent* event)
{
    switch (event->type()) {
    case QEvent::Show:
        // A window shown again after being minimised is not shown anew.
        if (event->spontaneous())
            return;
        FormPosition::PlaceByRule(&m_self, caller());
        FormShow();
        FormActivate();
        m_activatedByShow = true;
        break;
    case QEvent::Hide:
        if (!event->spontaneous())
            m_activatedByShow = false;
        break;
    case QEvent::ActivationChange:
        if (!m_self.isActiveWindow())
            return;
        if (m_activatedByShow)
            m_activatedByShow = false;
        else
            FormActivate();
        break;
    default:
        break;
    }
}

bool ProgramWindow::programKey(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F7 && event->modifiers() == Qt::NoModifier && dateCalculator()) {
        if (!event->isAutoRepeat())
            dateCalculator()(&m_self);
        event->accept();
        return true;
    }
    if (m_closesOnEscape && event->matches(QKeySequence::Cancel)) {
        closeOnEscape();
        event->accept();
        return true;
    }
    return false;
}

void ProgramWindow::closeOnEscape()
{
    m_self.close();
}

// ---- the window kinds -------------------------------------------------------------

ProgramDialog::ProgramDialog(QWidget* parent, Qt::WindowFlags flags)
    : ProgramWindowOf(parent, flags, true)
{
}

int ProgramDialog::exec()
{
    const auto scripted = orma::runScripted(
        *this, scriptKind(), scriptText(), [this](const orma::MessageAnswer& answer) { answerScript(answer); },
        scriptDetail());
    if (scripted)
        return *scripted;
    return QDialog::exec();
}

void ProgramDialog::answerScript(const orma::MessageAnswer& answer)
{
    done(answer.confirms() ? QDialog::Accepted : QDialog::Rejected);
}

void ProgramDialog::keyPressEvent(QKeyEvent* event)
{
    // A dialog that stays open on Escape: the toolkit would close it.
    if (!closesOnEscape() && event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    ProgramWindowOf::keyPressEvent(event);
}

void ProgramDialog::closeOnEscape()
{
    // What the window does on cancelling (some refuse while busy).
    reject();
}

ProgramMainWindow::ProgramMainWindow(QWidget* parent, Qt::WindowFlags flags)
    : ProgramWindowOf(parent, flags, false)
{
}

ProgramWidget::ProgramWidget(QWidget* parent, Qt::WindowFlags flags)
    : ProgramWindowOf(parent, flags, true)
{
}
