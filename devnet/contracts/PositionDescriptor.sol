// SPDX-License-Identifier: MIT
pragma solidity 0.8.27;

/// Minimal token-URI source for the position manager: a small JSON document
/// naming the position, enough for wallets and pages that ask for it.
contract PositionDescriptor {
    function tokenURI(address, uint256 tokenId) external pure returns (string memory) {
        return string.concat('data:application/json,{"name":"Velkor position #', _decimal(tokenId), '"}');
    }

    function _decimal(uint256 value) private pure returns (string memory) {
        if (value == 0) return "0";
        uint256 digits;
        for (uint256 v = value; v != 0; v /= 10) digits++;
        bytes memory out = new bytes(digits);
        for (; value != 0; value /= 10) out[--digits] = bytes1(uint8(48 + (value % 10)));
        return string(out);
    }
}
