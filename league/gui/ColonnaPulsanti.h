#pragma once
// The editors of a group and of a group of groups stack their buttons the same way.
#include <QList>
#include <QPushButton>
#include <QVBoxLayout>

namespace qvr {

// The buttons one under the other from the top, the space left below them.
inline QVBoxLayout *colonnaPulsanti(const QList<QPushButton *> &pulsanti)
{
    auto *l = new QVBoxLayout;
    for (QPushButton *b : pulsanti)
        l->addWidget(b);
    l->addStretch();
    return l;
}

} // namespace qvr
