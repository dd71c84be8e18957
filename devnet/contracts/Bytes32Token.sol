// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {MintableToken} from "./MintableToken.sol";

/// A token of the early kind whose name and symbol are bytes32 values, which
/// readers expecting strings must decode themselves.
contract Bytes32Token is MintableToken {
    bytes32 public immutable name;
    bytes32 public immutable symbol;
    uint8 public constant decimals = 18;

    constructor(bytes32 name_, bytes32 symbol_) {
        name = name_;
        symbol = symbol_;
    }
}
