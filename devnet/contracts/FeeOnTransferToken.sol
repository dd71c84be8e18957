// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

import {MintableToken} from "./MintableToken.sol";

/// An ERC-20 that burns a fixed share of every transfer, so the recipient
/// gets less than the sender gives: the kind of token that needs the routers'
/// fee-supporting removal. Transfers from or to the owner (the deployer, who
/// seeds its pair) are charged nothing. Like the other test tokens, the
/// owner may mint.
contract FeeOnTransferToken is MintableToken {
    string public name;
    string public symbol;
    uint8 public constant decimals = 18;
    /// Share of each charged transfer that is burned, in basis points.
    uint256 public immutable feeBps;

    error FeeTooHigh();

    constructor(string memory name_, string memory symbol_, uint256 feeBps_, uint256 supply) {
        if (feeBps_ > 10_000) revert FeeTooHigh();
        name = name_;
        symbol = symbol_;
        feeBps = feeBps_;
        totalSupply = supply;
        balanceOf[msg.sender] = supply;
        emit Transfer(address(0), msg.sender, supply);
    }

    /// What a transfer of `amount` between `from` and `to` burns.
    function feeOn(address from, address to, uint256 amount) public view returns (uint256) {
        if (from == owner || to == owner) return 0;
        return (amount * feeBps) / 10_000;
    }

    function _transfer(address from, address to, uint256 amount) internal override {
        if (to == address(0)) revert ZeroAddress();
        uint256 balance = balanceOf[from];
        if (balance < amount) revert InsufficientBalance();
        uint256 fee = feeOn(from, to, amount);
        unchecked {
            balanceOf[from] = balance - amount;
            totalSupply -= fee;
        }
        balanceOf[to] += amount - fee;
        emit Transfer(from, to, amount - fee);
        if (fee > 0) emit Transfer(from, address(0), fee);
    }
}
