#pragma once

// Lets screen readers meet the program's windows and controls through interfaces of its own:
// the main window as a frame named by its title, holding its controls in reading order; a button
// or a panel with a description read afresh each time it is asked for, so that one naming the
// working directory, for instance, names it as it is now. Each Form, Button and PictureBox calls
// it as it is made; the first call installs the interfaces, later ones do nothing.
void InstallAccessibility();
