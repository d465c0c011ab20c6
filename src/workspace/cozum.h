// Resolution of a period's trial-balance rows into main-account balances,
// the one view of a trial balance that statements and analyses read.
#pragma once

#include <span>
#include <string>

#include "workspace/dil.h"
#include "workspace/kayitlar.h"
#include "workspace/kod.h"

namespace dengemat {

// Resolves the rows under a mapping table:
//  - rows with an empty code are dropped;
//  - one- and two-digit codes are class and group totals (`toplamSatirlari`);
//  - codes on no account go to `tanimsiz`;
//  - a code that has sub-accounts in the file is a parent row: at main-account
//    length it becomes the account's `anaSatir` (a later one replaces an
//    earlier one), deeper parents are ignored; parent rows are never summed;
//  - every other row is a leaf, summed into its main account with rounding
//    after every addition; a missing debit or credit in any leaf makes that
//    sum none.
// An account exists only when it has leaves. The account name is the first
// non-empty of: its parent row's name, its first leaf's name when that leaf
// is the main account itself, the chart's Turkish name.
// Never fails: rows that cannot be placed are reported, not refused.
[[nodiscard]] HesapCozumu mizanCoz(std::span<const MizanSatiri> satirlar,
                                   const HesapEslemeTablosu& tablo = bosEslemeTablosu());

// True when the balance is on the wrong side for its class: a credit balance
// on an asset (classes 1, 2) or a debit balance on a liability or equity
// account (3, 4, 5). Never for a contra account, a zero balance or classes 6-9.
[[nodiscard]] bool tersBakiyeMi(const AnaHesap& hesap);

// Display name of a resolved account: in English always the chart's name, in
// Turkish the account's own name when it has one, else the chart's name.
[[nodiscard]] std::string hesapGorunenAdi(const AnaHesap& hesap, Dil dil);

} // namespace dengemat
