/*
 * Centres a page's content between two stretches in a horizontal row.
 */
#include "world/screens/centred_column.h"

#include <QHBoxLayout>

namespace kisapomo {

void setPageMargins(QLayout* page) {
    page->setContentsMargins(24, 20, 24, 20);
}

QWidget* layOutCentredColumn(QWidget* page, QLayout* column, int maxWidth) {
    auto* content = new QWidget;
    content->setLayout(column);
    content->setMaximumWidth(maxWidth);

    auto* row = new QHBoxLayout(page);
    setPageMargins(row);
    row->addStretch();
    // Factor 100 beats the stretches' 0, so they grow only once maxWidth is reached.
    row->addWidget(content, 100);
    row->addStretch();
    return content;
}

}  // namespace kisapomo
