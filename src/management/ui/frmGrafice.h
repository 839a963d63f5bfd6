#pragma once

#include <QWidget>

#include "management/Chart.h"
#include "platform/report/Preview.h"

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
// one of them shown; the chart shown printed through the page setup and the print preview.
// Nothing is written.
class frmGrafice : public QWidget {
    Q_OBJECT

public:
    explicit frmGrafice(QWidget* parent = nullptr);

    // The print of the chart shown (management::chartPreview): its title, the company and the
    // period over its picture, the chart's name as the picture's source control.
    platform::report::Preview chartPreview() const;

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
