#pragma once

class QAbstractItemView;

// Gives the list's column header a raised double frame and makes the list lay
// itself out again.
void SetListViewHeaderFrame(QAbstractItemView* view);
