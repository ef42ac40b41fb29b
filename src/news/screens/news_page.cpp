/*
 * Shows the week's broadcast from texts already stored in the world. The constructor lays out the
 * title, a framed block of greeting, body and closing line, and an OK button that closes the step
 * at the host. onShow() only reads, so showing the page again neither draws another news item nor
 * repeats its effects.
 */
#include "news/screens/news_page.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

#include "news/news.h"
#include "stats/screens/list_table.h"
#include "world/screens/centred_column.h"

namespace kisapomo {

NewsPage::NewsPage(ScreenHost& screens) : Page(screens) {
    // Set first because the later fonts multiply it: the title becomes 1.05 * 1.4 = 1.47 times the
    // inherited size.
    setFont(scaledFont(font(), 1.05, false));

    title_ = textArea("titleLabel");
    title_->setFont(scaledFont(font(), 1.4, true));
    greeting_ = textArea("greetingLabel");

    body_ = new QTextEdit;
    body_->setObjectName("bodyText");
    body_->setAccessibleName(toQt(translate("NewsPage", "Uutiset")));
    body_->setReadOnly(true);
    body_->setAcceptRichText(false);
    body_->setLineWrapMode(QTextEdit::WidgetWidth);
    body_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    body_->setFont(scaledFont(font(), 1.0, true));
    body_->setMinimumHeight(220);

    closing_ = textArea("closingLabel");

    ok_ = new QPushButton(toQt(translate("Common", "OK")));
    ok_->setObjectName("okButton");
    ok_->setDefault(true);
    ok_->setMinimumSize(120, 34);
    connect(ok_, &QPushButton::clicked, this, [this] { host().closeStep(kName); });
    guardFromDoubleClick(ok_);

    auto* broadcast = new QFrame;
    broadcast->setObjectName("broadcastFrame");
    broadcast->setFrameShape(QFrame::StyledPanel);
    auto* broadcastLayout = new QVBoxLayout(broadcast);
    broadcastLayout->setContentsMargins(14, 10, 14, 10);
    broadcastLayout->setSpacing(10);
    broadcastLayout->addWidget(greeting_);
    // Both this stretch and the frame's own stretch in the column are needed for spare window
    // height to reach the body.
    broadcastLayout->addWidget(body_, 1);
    broadcastLayout->addWidget(closing_);

    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(ok_);

    auto* column = new QVBoxLayout;
    column->setSpacing(12);
    column->addWidget(title_);
    column->addWidget(broadcast, 1);
    column->addLayout(bottom);

    layOutCentredColumn(this, column, 820);
}

void NewsPage::onShow() {
    const World& w = world();
    // The title is built anew at each showing, unlike the three stored texts below.
    title_->setText(toQt(newsTitle(w)));
    greeting_->setText(toQt(w.texts.news[1]));
    // Set as plain text, so markup characters in a story appear as written.
    body_->setPlainText(toQt(w.texts.news[2]));
    closing_->setText(toQt(w.texts.news[3]));
    // Without a running game there is no step to close, so OK is disabled.
    ok_->setEnabled(w.gameRunning());
}

}  // namespace kisapomo
