#pragma once
// The plan's four charts on tabs, for the plan window: Sales by Product, Cash Balance, Sales
// and Break-Even, and Sources and Uses of Capital. Ctrl+Tab and Ctrl+Shift+Tab move between
// the tabs.
#include "plan/model.h"
#include "plan/statements.h"

#include <QTabWidget>

#include <string>
#include <vector>

namespace mainapp {

class PlanChartTabs : public QTabWidget {
    Q_OBJECT
public:
    PlanChartTabs(const plan::Plan& plan, const plan::PlanStatements& statements,
                  const std::vector<std::string>& periodHeadings, QWidget* parent = nullptr);
};

} // namespace mainapp
