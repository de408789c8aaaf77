#pragma once

// Registers the components of this folder, and calls the two below.
void RegisterEnemies();

void RegisterOrdinaryEnemies();
void RegisterBosses();
