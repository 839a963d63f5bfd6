# Precompiled headers: the Qt, standard and test headers that most files include, compiled once
# for each kind of target and reused by every target of that kind. Logic targets get no widget
# header, so a rules file that includes one still fails to compile. GCC warns (-Winvalid-pch)
# where a target's flags do not fit the header it reuses.
option(DURESKA_PCH "Precompile the common Qt, standard and test headers" ON)

set(dureska_pch_core
    <QDate> <QDateTime> <QHash> <QList> <QObject> <QString> <QStringList> <QVariant>
    <algorithm> <array> <cstdint> <functional> <map> <memory> <optional> <utility> <vector>)
set(dureska_pch_widgets
    ${dureska_pch_core}
    <QApplication> <QBoxLayout> <QCheckBox> <QComboBox> <QDateEdit> <QDialog> <QGridLayout>
    <QGroupBox> <QHeaderView> <QKeyEvent> <QLabel> <QLineEdit> <QMdiArea> <QMdiSubWindow>
    <QPushButton> <QRadioButton> <QTableView> <QWidget>)
set(dureska_pch_test ${dureska_pch_core} <QDir> <QFile> <QTemporaryDir> <gtest/gtest.h>)
set(dureska_pch_test_ui ${dureska_pch_widgets} <QDir> <QFile> <QTemporaryDir> <QTest>
    <gtest/gtest.h>)

# The first use of a kind makes its anchor, a target that only compiles the headers, with the
# Qt and test libraries every target of that kind links and no definition of its own: GCC
# refuses a header compiled with a macro that the file using it lacks.
function(dureska_pch_anchor kind)
  set(core Qt6::Core Qt6::Gui)
  set(links_core ${core})
  set(links_widgets ${core} Qt6::Widgets)
  set(links_test ${core} Qt6::Test GTest::gtest)
  set(links_test_ui ${core} Qt6::Widgets Qt6::Test GTest::gtest)
  add_library(dureska_pch_${kind} OBJECT ${PROJECT_SOURCE_DIR}/cmake/PchAnchor.cpp)
  set_target_properties(dureska_pch_${kind} PROPERTIES AUTOMOC OFF)
  target_link_libraries(dureska_pch_${kind} PRIVATE ${links_${kind}})
  target_precompile_headers(dureska_pch_${kind} PRIVATE ${dureska_pch_${kind}})
endfunction()

# Gives `target` the precompiled headers of `kind` (core, widgets, test, test_ui).
function(dureska_pch target kind)
  if(NOT DURESKA_PCH)
    return()
  endif()
  if(NOT TARGET dureska_pch_${kind})
    dureska_pch_anchor(${kind})
  endif()
  target_precompile_headers(${target} REUSE_FROM dureska_pch_${kind})
endfunction()
