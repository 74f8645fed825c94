-- The feasibility verdicts' tests: a request whose key begins with "ZFF"
-- refuses to be put under evaluation ("03"), whatever connection writes it,
-- so that a verdict fails after its document and its study were written.
DELIMITER //
DROP TRIGGER IF EXISTS prueba_falla_evaluacion//
CREATE TRIGGER prueba_falla_evaluacion BEFORE UPDATE ON psp_solicitudes FOR EACH ROW
BEGIN
  IF NEW.Id_Solicitud LIKE 'ZFF%' AND NEW.Estado = '03' THEN
    SIGNAL SQLSTATE '45000' SET MESSAGE_TEXT = 'Falla de prueba en la solicitud';
  END IF;
END
//
DELIMITER ;

-- The pending study the verdict dialog's sample names (the first key of
-- PSP03, which moves past it).
INSERT INTO psp_factibilidades_solictudes (Id_Registro, Id_Solicitud, Id_Factibilidad, Resultado, Anotacion,
                                           Id_User_Genera, Fec_Emision, Id_Archivo, Id_Documento, CodDocumento,
                                           Estado)
VALUES ('0000000001', '', 'TC', 0, '', '', '1900-01-01', '', '', '', '1');
UPDATE prg_tablas SET Valor_Indice = GREATEST(IFNULL(Valor_Indice, 0), 1) WHERE Id_Tabla = 'PSP03';
