// The menus of the external tools and the companion programs; the lists and
// the starting of programs live in the shell's logic.
#include "shell/ExternalTools.h"
#include "shell/KorvexApps.h"

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

void BuildToolsMenu(QMenu* menu, const QList<Narzedzie>& narzedzia, std::function<void(int)> onChoose)
{
    if (!menu)
        return;
    menu->clear();
    for (int i = 0; i < narzedzia.size(); ++i) {
        QAction* action = menu->addAction(narzedzia[i].Nazwa);
        action->setData(i);
        // The lambda holds its own copies of the path, index and callback, so the menu keeps
        // working after the list passed in is gone.
        const QString path = narzedzia[i].Sciezka;
        QObject::connect(action, &QAction::triggered, menu, [onChoose, i, path] {
            if (onChoose)
                onChoose(i);
            else
                UruchomNarzedzie(path);
        });
    }
}

void KORVEX_APPS::BuildMenu(const QString& dataFile, QMenu* menu, int personId, std::function<void()> showHub)
{
    // Stored before the menu is checked, so a call with a null menu still updates the file, person
    // and hub callback.
    DataFile = dataFile;
    PersonId = QString::number(personId);
    ShowHub = std::move(showHub);
    if (!menu)
        return;
    menu->clear();
    for (int i = 0; i < Items.size(); ++i) {
        QAction* action = menu->addAction(Items[i].Caption());
        action->setData(i);
        // With personId -1 each application is greyed out, installed or not; the hub entry added
        // below stays enabled.
        action->setEnabled(personId != -1 && Items[i].IsInstalled());
        QObject::connect(action, &QAction::triggered, menu, [this, i] { OnMenuClick(i); });
    }
    menu->addSeparator();
    QAction* hub = menu->addAction(QCoreApplication::translate("KORVEX_APPS", "Wykaz aplikacji"));
    // -1 cannot clash with an application, whose indexes start at 0.
    hub->setData(-1);
    QObject::connect(hub, &QAction::triggered, menu, [this] { OnMenuClick(-1); });
}
