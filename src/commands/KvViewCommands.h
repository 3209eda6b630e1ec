#pragma once

#include <QString>

#include <functional>

class CommandHost;

namespace orma::commands {

// The jobs of the viewer and export window, as the main window and the tree
// window start them. The window itself is a hook the program sets.
struct OknoKvView
{
    // Shows the window modally in the mode; the view id for the tree-view
    // export (mode 3), else -1; the folder label and caption of the full copy.
    std::function<void(int tryb, int idWidoku, const QString& etykieta, const QString& tytul)> pokaz;
    // Asks to save modified data before the viewer package; false: the user cancelled.
    std::function<bool()> zapytajOZapis;
};

// The job of that mode (1 viewer package, 2 export, 4 full copy, 100 portal):
// the viewer package asks to save modified data first; nothing happens
// without a window.
void UruchomKvView(CommandHost& host, const OknoKvView& okno, int tryb);
// The tree window's export of its view (mode 3); a view never saved (id
// below 0) is refused with a message.
void EksportujWidokKv(const OknoKvView& okno, int idWidoku);

} // namespace orma::commands
