#pragma once
// A QWidget seen by the placement memory. Qt works in pixels and the placement file in twips:
// one pixel is 15 twips, the ratio of the 96-dot screens the file's values were made for.
// Push buttons are the window's QPushButtons; grids are its QTableViews, whose column widths
// are their header section sizes in pixels.
#include "common/WindowPlacement.h"

#include <QList>
#include <QPointer>

class QPushButton;
class QTableView;
class QWidget;

namespace qvr {

class WidgetPlacement : public PlacementWindow
{
public:
    static constexpr double kTwipsPerPixel = 15;

    explicit WidgetPlacement(QWidget *window);
    // A window whose caption changes while it is open (a matchday in it, a caller's title) is
    // remembered under the caption it was placed with.
    WidgetPlacement(QWidget *window, const QString &caption);

    QString caption() const override;
    QString formName() const override;
    double left() const override;
    double top() const override;
    double width() const override;
    double height() const override;
    int windowState() const override;
    bool isSizeable() const override;
    double screenWidth() const override;
    double screenHeight() const override;
    void move(double left, double top) override;
    void setWidth(double width) override;
    void setHeight(double height) override;
    void setWindowState(int state) override;
    int pushButtonCount() const override;
    QString pushButtonName(int index) const override;
    void setPushButtonFlat(int index, bool flat) override;
    int gridCount() const override;
    QString gridName(int grid) const override;
    int gridColumnCount(int grid) const override;
    double gridColumnWidth(int grid, int column) const override;
    void setGridColumnWidth(int grid, int column, double width) override;
    QList<int> gridColumnsSizedByUser(int grid) const override;
    void setGridColumnsSizedByUser(int grid, const QList<int> &columns) override;

private:
    QWidget *m_window;
    QString m_caption;
    QList<QPushButton *> m_buttons;
    QList<QTableView *> m_grids;
};

} // namespace qvr
