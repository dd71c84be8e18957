// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {MintableToken} from "./MintableToken.sol";

/// Stand-in for a built-in token of the exchange: same symbol, name and decimals.
contract TestToken is MintableToken {
    string public name;
    string public symbol;
    uint8 public immutable decimals;

    constructor(string memory name_, string memory symbol_, uint8 decimals_) {
        name = name_;
        symbol = symbol_;
        decimals = decimals_;
    }
}
