#pragma once
// The plan's three charts on tabs, for the plan window: Sales by Product, Cash Balance, and
// Sources and Uses of Capital. Ctrl+Tab and Ctrl+Shift+Tab move between the tabs.
#include "core/plan_model.h"
#include "core/plan_statements.h"

#include <QTabWidget>

#include <string>
#include <vector>

class PlanChartTabs : public QTabWidget {
    Q_OBJECT
public:
    PlanChartTabs(const core::Plan& plan, const core::PlanStatements& statements,
                  const std::vector<std::string>& periodHeadings, QWidget* parent = nullptr);
};
