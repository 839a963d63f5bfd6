#pragma once

namespace platform {

// Romanian for the toolkit as for the program: the default locale (month and day names of the
// calendars and date boxes) and the translation of the toolkit's own dialogs and standard
// buttons, carried inside the program. Call once the application object exists; the
// translation lives as long as it does.
void installRomanian();

}  // namespace platform
