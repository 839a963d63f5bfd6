#pragma once

#include <QWidget>

#include "management/Chart.h"
#include "platform/report/PageModel.h"

class QChartView;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace management::ui {

// "Grafice": the chart of a kind over a period, drawn in the chosen type on the "Grafic" tab:
// the month by month kinds on the evolution chart, the distributions on the distribution chart,
// one of them shown; the chart shown printed on the default printer. Nothing is written.
class frmGrafice : public QWidget {
    Q_OBJECT

public:
    explicit frmGrafice(QWidget* parent = nullptr);

    // The page printed: the picture of the chart shown, at the paper's corner, in its size on
    // the screen, the chart's name as its source control.
    platform::report::Document chartPage() const;

    QTabWidget* SSTab;
    QComboBox* cmbMod;
    QComboBox* cmbTip;
    QCheckBox* CheckProcent;
    QLineEdit* TextValoare;
    QDateEdit* DTPDeLa;
    QDateEdit* DTPLa;
    QComboBox* cboCont;
    QPushButton* cmdArata;
    QChartView* MSChart;
    QChartView* MSChartPie;
    QPushButton* CommandButton1;

protected:
    void showEvent(QShowEvent* event) override;

private:
    QWidget* settingsTab();
    QWidget* chartTab();
    void Form_Load();
    void cmdArata_Click();
    void CommandButton1_Click();
    void showChart(QChartView* view, const ChartDescription& chart, ChartDrawing drawing);

    // The drawing each chart keeps until a type changes it.
    ChartDrawing evolutionDrawing_ = ChartDrawing::Bars;
    ChartDrawing distributionDrawing_ = ChartDrawing::Bars;
    bool centred_ = false;
};

}  // namespace management::ui
