#include "Form.h"

#include <algorithm>

#include "Control.h"
#include "MenuItem.h"

namespace {

int TabIndex(const QWidget* control) {
    return control->property(Control<QWidget>::TabIndexProperty).toInt();
}

}  // namespace

void Form::ControlCollection::Add(QWidget& control) {
    control.setParent(&form_);
    form_.added_.push_back(&control);
}

void Form::ResumeLayout(bool) {
    // Controls that share a tab index are visited in the order they were added.
    std::vector<QWidget*> order;
    std::ranges::copy_if(added_, std::back_inserter(order), [](const QWidget* control) {
        return control->focusPolicy() & Qt::TabFocus;
    });
    std::ranges::stable_sort(order, {}, TabIndex);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void Form::AddMenuItem(MenuItem& item) {
    setContextMenuPolicy(Qt::ActionsContextMenu);
    addAction(&item);
}

void Form::keyPressEvent(QKeyEvent* event) {
    if (!OpenContextMenuByKey(*this, *event)) {
        QWidget::keyPressEvent(event);
    }
}
