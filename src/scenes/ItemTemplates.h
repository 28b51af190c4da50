#pragma once

class PoolManager;

/// The pools of things the match throws about or leaves lying: blood, sparks and cases (with
/// the case's rules), and the ammunition box and hand grenade that the player picks up.
void AddItemPools(PoolManager& pools);
