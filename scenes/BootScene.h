#pragma once

// Scene 0: the loader that counts up while the house loads behind it.
void BuildBootScene();
