#include "platform/toolkit/Form.h"

#include <QLineEdit>
#include <algorithm>

#include "platform/toolkit/Accessibility.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/MenuItem.h"

namespace {

// A control without the property counts as index 0.
int TabIndex(const QWidget* control) {
    return control->property(Control<QWidget>::TabIndexProperty).toInt();
}

}  // namespace

Form::Form() {
    InstallAccessibility();
}

void Form::ControlCollection::Add(QWidget& control) {
    control.setParent(&form_);
    form_.added_.push_back(&control);
}

void Form::ResumeLayout(bool) {
    // Every control has a fixed place in the size the layout was made for: a smaller window would
    // hide some of them.
    setMinimumSize(size());
    // Controls that share a tab index are visited in the order they were added.
    readingOrder_ = added_;
    std::ranges::stable_sort(readingOrder_, {}, TabIndex);
    std::vector<QWidget*> order;
    std::ranges::copy_if(readingOrder_, std::back_inserter(order), [](const QWidget* control) {
        return control->focusPolicy() & Qt::TabFocus;
    });
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
    if (!order.empty()) {
        order.front()->setFocus();
        // A field that has the focus from the start has its text selected, as Tab leaves it, so
        // that what the user types replaces it.
        if (auto* field = qobject_cast<QLineEdit*>(order.front())) {
            field->selectAll();
        }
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
