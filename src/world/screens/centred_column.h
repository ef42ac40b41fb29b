#pragma once

#include <QLayout>
#include <QWidget>

namespace kisapomo {

// The room every page keeps between its content and the window's edges.
void setPageMargins(QLayout* page);

// Lays out a page as one column in the middle of the window: the column keeps a readable
// width (at most maxWidth) however wide the window grows, and the page's margins around it.
// The column takes `column` as its layout; its widget is returned.
QWidget* layOutCentredColumn(QWidget* page, QLayout* column, int maxWidth);

}  // namespace kisapomo
