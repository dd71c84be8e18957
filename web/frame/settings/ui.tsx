import styled from 'styled-components'

export const Row = styled.div`
  display: flex;
  align-items: center;
  justify-content: space-between;
  gap: 8px;
  margin: 12px 0;
`
export const Label = styled.div`
  font-weight: 600;
`
export const Help = styled.div`
  font-size: 12px;
  opacity: 0.8;
  margin: 4px 0;
`
export const Input = styled.input<{ $warning?: boolean; $success?: boolean }>`
  padding: 8px 10px;
  border-radius: 12px;
  border: 1px solid ${({ $warning, $success }) => ($warning ? '#ED4B9E' : $success ? '#31D0AA' : 'rgba(255,255,255,0.2)')};
  background: rgba(0, 0, 0, 0.2);
  color: inherit;
  width: 100%;
`
export const Button = styled.button<{ $active?: boolean; $danger?: boolean }>`
  padding: 6px 12px;
  border-radius: 12px;
  border: 1px solid rgba(31, 199, 212, 0.6);
  background: ${({ $active, $danger }) => ($danger ? '#ED4B9E' : $active ? 'rgba(31,199,212,0.6)' : 'transparent')};
  color: inherit;
  cursor: pointer;
  &:disabled {
    opacity: 0.5;
    cursor: not-allowed;
  }
`
export const Message = styled.div<{ $color: string }>`
  color: ${({ $color }) => $color};
  font-size: 14px;
  margin-top: 4px;
`
export function Toggle({ id, checked, onChange, label }: { id?: string; checked: boolean; onChange: () => void; label: string }) {
  return <input id={id} type="checkbox" role="switch" aria-label={label} checked={checked} onChange={onChange} />
}
