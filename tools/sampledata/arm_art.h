// The arm pictures of the arm details ("Weap_%03d.bmp"): each arm seen from the side, drawn by
// its kind (a missile, a rocket pod, a bomb, a torpedo, a gun, an automatic cannon, a machine
// gun, a howitzer, supplies), so that the window shows the weapon rather than its number.
#pragma once

class IndexedArt;

// The kinds of the arm pictures.
enum class ArmKind {
  kMissile,
  kRockets,
  kBomb,
  kTorpedo,
  kGun,
  kCannon,
  kMachineGun,
  kHowitzer,
  kSupplies
};

// The kind arm picture n shows: the picture numbers the sample weapon types give their arms
// (1 an air-to-air missile, 2 a cannon, 5 a bomb, 9 a tank gun, 16 supplies, 21 a torpedo …),
// the numbers no arm uses in turn through the kinds.
ArmKind ArmKindOfPicture(int n);
// Draws arm picture n over the whole art (its key colour 0 round the drawing), with a dark rim.
void DrawArm(IndexedArt& art, int n);
