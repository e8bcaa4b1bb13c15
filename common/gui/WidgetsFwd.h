#pragma once
// The Qt widgets and layouts that the windows' headers point to, declared: a header that names
// its controls only behind pointers includes this instead of a list of its own, and the file
// that builds the window includes the widgets it uses.

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSlider;
class QSpinBox;
class QStackedLayout;
class QStackedWidget;
class QStatusBar;
class QTabWidget;
class QTableWidget;
class QTextEdit;
class QToolBar;
class QToolButton;
