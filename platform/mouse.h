// SPDX-FileCopyrightText: 2026 the Cribbage authors
// SPDX-License-Identifier: MIT

#pragma once
// The mouse driver, called the way a program calls the PC mouse driver: a service number in
// ax, arguments and results in bx, cx and dx.
//
//  ax 1  show the cursor (raises the hide counter, never above 0; visible only at 0)
//  ax 2  hide the cursor (lowers the hide counter)
//  ax 3  read: bx the button bits (1 left, 2 right, 4 middle), cx x, dx y
//  ax 4  move the cursor to cx, dx
//  ax 7  horizontal range cx .. dx
//  ax 8  vertical range cx .. dx (either order; the cursor is moved into the range)
//
// At start the cursor is at (0, 0), hidden once (counter -1), with the full-screen range; a
// change of screen mode gives the full-screen range back. Other services do nothing.
//
// No press is lost: a press that began and ended between two reads is reported as down, at its
// press position, by the next read; a button still held stays down. The cursor is drawn only
// over the presented frame, never into the screen's pixels.
struct MouseRegisters {
    int ax, bx, cx, dx;
};

void MouseDriver(MouseRegisters *regs);

// Whether the buttons the last read (service 3) reported down came from a finger on a touch
// screen rather than a mouse; false when it reported none.
bool PressByFinger();
